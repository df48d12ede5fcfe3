<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="appTitle">
        <source>Zolvek</source>
        <translation>Zolvek</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Show currencies by</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>Currency Management</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>Toman</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>Dirham</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>Tether</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>About Zolvek</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Important Disclaimer</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>App Purpose</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>Get in Touch</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>No Financial Advice</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Informational Purpose</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>If you have any questions or need assistance, please contact us through one of the following channels:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>Open the menu</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>Close the menu</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>Add or remove currencies</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>Copy the price report of %1</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>Load the chart again</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>Updated %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>Last try failed at %1</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>The price service cannot be reached.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>Next try at %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>No currencies chosen.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>Choose the rates to show with the + button below.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>No program could open %1</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>Price history is unavailable; prices are not being recorded</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>Currency rates</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>up %1 percent in 24 hours</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>down %1 percent in 24 hours</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>unchanged in 24 hours</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>Forget price history</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>Forget the price history?</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>Price history forgotten</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>The price history could not be forgotten</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 h</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 d</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 d</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 y</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 hours</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>Chart range</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>Not enough price history for this range yet</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>Alerts</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>Armed</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>Waiting for a price</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>Waiting for the price to come back</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>Fired at %1; price then %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>Row no longer on the board</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1 above %2</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1 below %2</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 rises %2 % within %3</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 falls %2 % within %3</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 moves %2 % within %3</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 up %2 % within %3</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 down %2 % within %3</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>1 hour</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>24 hours</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>Now %1, %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (buy)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (sell)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>The alerts file was damaged and has been set aside; no alerts were read</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>No alerts yet. Add one to be told when a price crosses a line or moves.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>Add alert</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>Alert me</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>Delete this alert?</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>The alerts could not be saved; the list shows the alerts as they are kept</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>New alert</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>Edit alert</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>Alert when the price</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>rises above</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>falls below</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>moves by</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>Price watched</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>Either way</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>Within</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>Enter a number above zero</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>Enter a percentage above 0 and at most 1000</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>The board has no rows yet</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>Compact board</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>Open the full window</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>Pinned</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>Pinned to the compact board</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>Pinned rates</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>No prices yet</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>Open Zolvek</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>Pause alerts</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>Resume alerts</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>Start with the session</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>Starting with the session could not be changed</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>All alerts are paused</translation>
    </message>
</context>
</TS>
