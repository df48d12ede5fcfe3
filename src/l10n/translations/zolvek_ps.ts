<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps" sourcelanguage="en">
<context>
    <name></name>
    <message id="appTitle">
        <source>Zolvek</source>
        <translation>زولوک</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <translation>مینو</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ژبه</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>اسعار وښایاست د</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>زموږ په اړه</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرایط او مقررات</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>اړیکه ونیسئ</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>نغدي</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>لېږد</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>لوړ</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>ټیټ</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>هیڅ معلومات نشته</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>د اسعارو مدیریت</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>بدلونونه خوندي کړئ</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>تومان</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>ډالر</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>یورو</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درهم</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>تیتر</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>د زولوک په اړه</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>مهم وضاحت</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>د اپلیکیشن موخه</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>موږ سره اړیکه ونیسئ</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>بریښنالیک</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>ویب پاڼه</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>د کارونې شرایط</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>هیڅ مالي مشوره نشته</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>معلوماتي موخه</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>زولوک یوه ځانګړې وسیله ده چې د اسعارو د نرخونو او معاملو د لیدلو او محاسبې لپاره جوړه شوې ده. دا اپلیکیشن یوازې د زولوک د داخلي کارونې لپاره دی او یوازې د یوې معلوماتي وسیلې په توګه کار کوي.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>دا اپلیکیشن هیڅ ریښتینې مالي راکړه ورکړه نه ترسره کوي. دا یوازې یوه معلوماتي وسیله ده چې د اسعارو د نرخونو د ښودلو او د احتمالي سوداګریزو سناریوګانو د محاسبې لپاره کارول کېږي. په دې اپلیکیشن کې د پیسو یا اسعارو هیڅ ریښتینې تبادله نه کېږي.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>د دې اپلیکیشن اصلي موخه دا ده چې د محاسبې او ښودنې د یوې وسیلې په توګه کار وکړي. دا له کاروونکو سره د تبادلې د سناریوګانو او احتمالي نرخونو په پوهېدو کې مرسته کوي، خو هیڅ ریښتینې مالي راکړه ورکړه نه ترسره کوي.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>که کومه پوښتنه لرئ یا مرستې ته اړتیا لرئ، مهرباني وکړئ له لاندې لارو څخه د یوې له لارې موږ سره اړیکه ونیسئ:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>د دې اپلیکیشن په کارولو سره تاسو منئ او تاییدوئ چې دا یوازې یوه معلوماتي وسیله ده. دا اپلیکیشن یوازې د زولوک د کارونې لپاره جوړ شوی دی او هیڅ ریښتینې مالي راکړه ورکړه نه ترسره کوي.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>په دې اپلیکیشن کې وړاندې شوي معلومات مالي مشوره نه ګڼل کېږي. ټولې محاسبې او ښودل شوي نرخونه یوازې د معلوماتو لپاره دي.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>دا اپلیکیشن یوازې د ښودنې او محاسبې یوه وسیله ده. په اپلیکیشن کې د اسعارو هیڅ ریښتینې تبادله یا مالي راکړه ورکړه نه کېږي.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>کلیپ بورډ ته کاپي شو</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>مینو پرانیزئ</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>مینو وتړئ</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>شاته</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>اسعار زیات یا لرې کړئ</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>وتړئ</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>د %1 د بیې راپور کاپي کړئ</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>چارټ بیا راپورته کړئ</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، له %2 څخه تر %3 پورې ساعتي شمعې. وروستۍ بیه %4، تر ټولو لوړه %5، تر ټولو ټیټه %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>وروستی تازه کول %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>تازه کېږي…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>پرانیستل</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>تړل</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n دقیقه وړاندې</numerusform>
            <numerusform>%n دقیقې وړاندې</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ساعت وړاندې</numerusform>
            <numerusform>%n ساعته وړاندې</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n ورځ وړاندې</numerusform>
            <numerusform>%n ورځې وړاندې</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>وروستۍ هڅه په %1 ناکامه شوه</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>د بیو خدمت ته لاسرسی نه کېږي.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>بله هڅه په %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>بیا هڅه وکړئ</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>هېڅ اسعار نه دي ټاکل شوي.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>هغه نرخونه چې ښودل یې غواړئ، لاندې د + تڼۍ سره وټاکئ.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>هېڅ پروګرام ونه شو کولای %1 پرانیزي</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>د بیو تاریخچه نشته؛ بیې نه ثبتېږي</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>د اسعارو نرخونه</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>په ۲۴ ساعتونو کې %1 سلنه لوړوالی</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>په ۲۴ ساعتونو کې %1 سلنه ټیټوالی</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>په ۲۴ ساعتونو کې بې بدلونه</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>د بیو تاریخچه پاکول</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>د بیو تاریخچه پاکه شي؟</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>په دې کمپیوټر کې ثبت شوې ټولې بیې به ړنګې شي. د ۲۴ ساعتونو بدلون به له تختې ورک وي تر هغه چې نوې بیې د یوې ورځې لپاره ثبت شي.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>پاک یې کړه</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغوه کول</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>د بیو تاریخچه پاکه شوه</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>د بیو تاریخچه پاکه نه شوه</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 ساعته</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 ورځې</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 ورځې</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 کال</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 ساعته</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 ورځې</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 ورځې</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>یو کال</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>د چارټ موده</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>په %1</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>د دې مودې لپاره لا د بیو کافي تاریخ نشته</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، له %2 څخه تر %3 پورې ورځنۍ شمعې. وروستۍ بیه %4، تر ټولو لوړه %5، تر ټولو ټیټه %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>خبرتیاوې</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>فعال</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>د بیې په تمه</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>د بیې د بیرته راتګ په تمه</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>په %1 خبر ورکړل شو؛ هغه وخت بیه %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>دا کرښه نور په تخته کې نشته</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>ودرول شوی</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1 له %2 پورته</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1 له %2 ښکته</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 په %3 کې %2٪ لوړ شي</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 په %3 کې %2٪ ټیټ شي</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 په %3 کې %2٪ بدل شي</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 په %3 کې %2٪ لوړ شو</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 په %3 کې %2٪ ټیټ شو</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>یو ساعت</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>۲۴ ساعتونو</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>اوس %1، %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (پېرودل)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (پلورل)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>ښودل</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>د خبرتیاوو فایل خراب و او یوې خوا ته کېښودل شو؛ هیڅ خبرتیا ونه لوستل شوه</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>تر اوسه خبرتیا نشته. یوه زیاته کړئ چې کله یوه بیه له یوې کرښې تېره شي یا بدله شي، خبر شئ.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>خبرتیا زیاته کړئ</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>ما خبر کړه</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>سمول</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>ودرول</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>بیا پیلول</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>ړنګول</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>دا خبرتیا ړنګه شي؟</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>خبرتیاوې خوندي نه شوې؛ لړليک خبرتیاوې هماغسې ښيي لکه څنګه چې ساتل شوې دي</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>نوې خبرتیا</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>خبرتیا سمول</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>کتار</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>خبرتیا کله چې بیه</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>له دې پورته شي</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>له دې ښکته شي</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>دومره بدله شي</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>څارل شوې بیه</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>بیه</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>پېرودل</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>پلورل</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>کرښه</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>سلنه</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>لوری</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>پورته</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>ښکته</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>هر لوري ته</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>په موده کې</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>له صفر څخه لوی شمېر ولیکئ</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>له ۰ څخه زیاته او تر ۱۰۰۰ پورې سلنه ولیکئ</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>خوندي کول</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>تخته لا تر اوسه کتارونه نه لري</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>کوچنۍ تخته</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>بشپړه کړکۍ پرانیزئ</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>ټاکل</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>ټاکل شوی</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>په کوچنۍ تخته کې ټاکل شوی</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>ټاکل شوي نرخونه</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>تر اوسه بیې نشته</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>زولوک پرانیستل</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>خبرتیاوې ودرول</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>خبرتیاوې بیا پیلول</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>وتل</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>د ناستې سره پیلول</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>د ناستې سره پیلول بدل نه شول</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>ټولې خبرتیاوې ودرول شوې دي</translation>
    </message>
</context>
</TS>
