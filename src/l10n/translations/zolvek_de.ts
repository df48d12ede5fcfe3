<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="appTitle">
        <source>Zolvek</source>
        <translation>Zolvek</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Währungen anzeigen nach</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Allgemeine Geschäftsbedingungen</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>Überweisung</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>Währungsverwaltung</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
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
        <translation>Über Zolvek</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Wichtiger Hinweis</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>Zweck der App</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>Kontakt aufnehmen</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>Keine Finanzberatung</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Informationszweck</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>Zolvek ist ein spezialisiertes Werkzeug, das beim Anzeigen und Berechnen von Wechselkursen und Geschäften hilft. Diese App ist ausschließlich für den internen Gebrauch bei Zolvek bestimmt und dient nur als Informationswerkzeug.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>Diese App führt keine echten Finanztransaktionen durch. Sie ist ausschließlich ein Informationswerkzeug, mit dem Wechselkurse angezeigt und mögliche Handelsszenarien berechnet werden. In dieser App findet kein tatsächlicher Geld- oder Devisentausch statt.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>Der Hauptzweck dieser App ist die Verwendung als Berechnungs- und Anzeigewerkzeug. Sie hilft Nutzern, Umtauschszenarien und mögliche Kurse zu verstehen, führt jedoch keine echten Finanztransaktionen aus.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>Wenn Sie Fragen haben oder Unterstützung benötigen, kontaktieren Sie uns bitte über einen der folgenden Kanäle:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>Mit der Nutzung dieser App erkennen Sie an und stimmen zu, dass es sich lediglich um ein Informationswerkzeug handelt. Die App ist ausschließlich für die Verwendung durch Zolvek konzipiert und führt keine echten Finanztransaktionen durch.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>Die in dieser App bereitgestellten Informationen stellen keine Finanzberatung dar. Alle Berechnungen und angezeigten Kurse dienen ausschließlich zu Informationszwecken.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>Diese App ist ausschließlich ein Anzeige- und Berechnungswerkzeug. In der App findet weder ein echter Währungsumtausch noch eine Finanztransaktion statt.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>Menü öffnen</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>Währungen hinzufügen oder entfernen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>Preisbericht von %1 kopieren</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>Diagramm neu laden</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, stündliche Kerzen von %2 bis %3. Letzter Schlusskurs %4, höchstes Hoch %5, tiefstes Tief %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>Eröffnung</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>Schluss</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>Letzter Versuch um %1 fehlgeschlagen</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>Der Kursdienst ist nicht erreichbar.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>Nächster Versuch um %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>Keine Währungen ausgewählt.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>Wählen Sie die angezeigten Kurse mit der Schaltfläche + unten.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>Kein Programm konnte %1 öffnen</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>Der Preisverlauf ist nicht verfügbar; Preise werden nicht aufgezeichnet</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>um %1 Prozent gestiegen in 24 Stunden</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>um %1 Prozent gefallen in 24 Stunden</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>unverändert in 24 Stunden</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>Preisverlauf löschen</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>Preisverlauf löschen?</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>Alle auf diesem Computer aufgezeichneten Preise werden gelöscht. Die Veränderung über 24 Stunden verschwindet von der Tafel, bis wieder einen Tag lang Preise aufgezeichnet wurden.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Löschen</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>Preisverlauf gelöscht</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>Der Preisverlauf konnte nicht gelöscht werden</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 Std.</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 T.</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 T.</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 J.</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 Stunden</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>Zeitraum des Diagramms</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>Für diesen Zeitraum gibt es noch nicht genug Preisverlauf</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, tägliche Kerzen von %2 bis %3. Letzter Schlusskurs %4, höchstes Hoch %5, tiefstes Tief %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>Alarme</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>Aktiv</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>Wartet auf einen Preis</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>Wartet, bis der Preis zurückkommt</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>Ausgelöst um %1; Preis damals %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>Zeile nicht mehr auf der Tafel</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1 über %2</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1 unter %2</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 steigt um %2 % innerhalb von %3</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 fällt um %2 % innerhalb von %3</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 bewegt sich um %2 % innerhalb von %3</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 um %2 % gestiegen innerhalb von %3</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 um %2 % gefallen innerhalb von %3</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>Jetzt %1, %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (Ankauf)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (Verkauf)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>Die Alarmdatei war beschädigt und wurde beiseitegelegt; es wurden keine Alarme gelesen</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>Noch keine Alarme. Legen Sie einen an, um zu erfahren, wann ein Kurs eine Linie kreuzt oder sich bewegt.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>Alarm hinzufügen</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>Alarm einrichten</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>Diesen Alarm löschen?</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>Die Alarme konnten nicht gespeichert werden; die Liste zeigt die Alarme, wie sie gespeichert sind</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>Alarm bearbeiten</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>Alarm, wenn der Kurs</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>steigt über</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>fällt unter</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>sich bewegt um</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>Beobachteter Kurs</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>Kurs</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>Ankauf</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>Verkauf</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>In beide Richtungen</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>Innerhalb von</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>Geben Sie eine Zahl über null ein</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>Geben Sie einen Prozentwert über 0 und höchstens 1000 ein</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>Die Tafel hat noch keine Zeilen</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>Kompakte Kurstafel</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>Vollständiges Fenster öffnen</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>An die kompakte Kurstafel angeheftet</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>Angeheftete Kurse</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>Noch keine Preise</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>Zolvek öffnen</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>Alarme anhalten</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>Alarme fortsetzen</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>Der Start mit der Sitzung konnte nicht geändert werden</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>Alle Alarme sind angehalten</translation>
    </message>
</context>
</TS>
