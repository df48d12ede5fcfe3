<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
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
        <translation>زبان</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>کرنسیز دکھائیں بذریعہ</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>رابطہ کریں</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>نقد</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>ٹرانسفر</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>زیادہ</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>کم</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>کوئی معلومات نہیں</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>کرنسی مینجمنٹ</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>تبدیلیاں محفوظ کریں</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>تومان</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>ڈالر</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>یورو</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درہم</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>ٹیتر</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>زولوک کے بارے میں</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>اہم ڈسکلیمر</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>ایپ کا مقصد</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>ہم سے رابطہ کریں</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>ویب سائٹ</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>استعمال کی شرائط</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>مالی مشورہ نہیں</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>معلوماتی مقصد</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>زولوک ایک خصوصی ٹول ہے جو کرنسی کے نرخ اور سودے دیکھنے اور ان کا حساب لگانے میں مدد کے لیے بنایا گیا ہے۔ یہ ایپ صرف زولوک کے اندرونی استعمال کے لیے ہے اور محض ایک معلوماتی ٹول کے طور پر کام کرتی ہے۔</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>یہ ایپ کوئی حقیقی مالی لین دین نہیں کرتی۔ یہ صرف ایک معلوماتی ٹول ہے جو کرنسی کے نرخ دکھانے اور ممکنہ تجارتی منظرناموں کا حساب لگانے کے لیے استعمال ہوتا ہے۔ اس ایپ میں کوئی حقیقی رقم منتقل نہیں ہوتی اور نہ ہی کرنسی کا کوئی تبادلہ ہوتا ہے۔</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>اس ایپ کا بنیادی مقصد حساب لگانے اور نرخ دکھانے کے ایک ٹول کے طور پر کام کرنا ہے۔ یہ صارفین کو تبادلے کے منظرنامے اور ممکنہ نرخ سمجھنے میں مدد دیتی ہے، لیکن کوئی حقیقی مالی لین دین انجام نہیں دیتی۔</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>اگر آپ کا کوئی سوال ہے یا آپ کو مدد درکار ہے تو براہِ کرم درج ذیل ذرائع میں سے کسی ایک کے ذریعے ہم سے رابطہ کریں:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>اس ایپ کو استعمال کر کے آپ تسلیم کرتے ہیں اور اس بات سے اتفاق کرتے ہیں کہ یہ صرف ایک معلوماتی ٹول ہے۔ یہ ایپ خاص طور پر زولوک کے استعمال کے لیے بنائی گئی ہے اور کوئی حقیقی مالی لین دین نہیں کرتی۔</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>اس ایپ میں فراہم کردہ معلومات مالی مشورہ نہیں ہیں۔ تمام حسابات اور دکھائے گئے نرخ صرف معلوماتی مقاصد کے لیے ہیں۔</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>یہ ایپ صرف معلومات دکھانے اور حساب لگانے کا ایک ٹول ہے۔ ایپ میں نہ کرنسی کا کوئی حقیقی تبادلہ ہوتا ہے اور نہ کوئی مالی لین دین۔</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>کلپ بورڈ پر کاپی ہو گیا</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>مینو کھولیں</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>مینو بند کریں</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>کرنسیاں شامل یا ختم کریں</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>%1 کی قیمت کی رپورٹ کاپی کریں</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>چارٹ دوبارہ لوڈ کریں</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، %2 سے %3 تک فی گھنٹہ کینڈلز۔ آخری بندش %4، بلند ترین %5، کم ترین %6۔</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>آخری تازہ کاری %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>تازہ کاری ہو رہی ہے…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>آغاز</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>اختتام</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n منٹ پہلے</numerusform>
            <numerusform>%n منٹ پہلے</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n گھنٹہ پہلے</numerusform>
            <numerusform>%n گھنٹے پہلے</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n دن پہلے</numerusform>
            <numerusform>%n دن پہلے</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>آخری کوشش %1 پر ناکام رہی</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>قیمتوں کی سروس تک رسائی نہیں ہو پا رہی۔</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>اگلی کوشش %1 پر</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>کوئی کرنسی منتخب نہیں کی گئی۔</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>دکھانے کے لیے شرحیں نیچے + بٹن سے چنیں۔</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>کوئی پروگرام %1 نہیں کھول سکا</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>قیمتوں کی تاریخ دستیاب نہیں؛ قیمتیں محفوظ نہیں ہو رہیں</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>کرنسی کے نرخ</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>24 گھنٹوں میں %1 فیصد اضافہ</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>24 گھنٹوں میں %1 فیصد کمی</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>24 گھنٹوں میں کوئی تبدیلی نہیں</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>قیمتوں کی تاریخ مٹائیں</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>قیمتوں کی تاریخ مٹا دیں؟</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>اس کمپیوٹر پر درج تمام قیمتیں حذف ہو جائیں گی۔ 24 گھنٹوں کی تبدیلی بورڈ سے غائب رہے گی جب تک نئی قیمتیں ایک دن تک درج نہ ہو جائیں۔</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>مٹائیں</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>قیمتوں کی تاریخ مٹا دی گئی</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>قیمتوں کی تاریخ نہیں مٹائی جا سکی</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 گھنٹے</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 دن</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 دن</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 سال</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 گھنٹے</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 دن</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 دن</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>1 سال</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>چارٹ کی مدت</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>%1 میں</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>اس مدت کے لیے ابھی قیمتوں کی کافی تاریخ نہیں ہے</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، %2 سے %3 تک یومیہ کینڈلز۔ آخری بندش %4، بلند ترین %5، کم ترین %6۔</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>الرٹس</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>فعال</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>قیمت کا انتظار</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>قیمت کی واپسی کا انتظار</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>%1 پر جاری ہوا؛ اس وقت قیمت %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>یہ قطار اب بورڈ پر نہیں</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>موقوف</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1، %2 سے اوپر</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1، %2 سے نیچے</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 %3 میں %2% بڑھے</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 %3 میں %2% گرے</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 %3 میں %2% بدلے</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 %3 میں %2% بڑھ گیا</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 %3 میں %2% گر گیا</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>ایک گھنٹے</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>24 گھنٹوں</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>اب %1، %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (خرید)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (فروخت)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>الرٹس کی فائل خراب تھی اور الگ رکھ دی گئی؛ کوئی الرٹ نہیں پڑھا گیا</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>ابھی کوئی الرٹ نہیں۔ ایک شامل کریں تاکہ جب کوئی قیمت کسی حد کو پار کرے یا بدلے تو آپ کو خبر ہو۔</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>الرٹ شامل کریں</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>مجھے الرٹ کریں</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>ترمیم</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>روکیں</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>یہ الرٹ حذف کریں؟</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>الرٹس محفوظ نہیں ہو سکے؛ فہرست الرٹس کو ویسے ہی دکھاتی ہے جیسے وہ محفوظ ہیں</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>نیا الرٹ</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>الرٹ میں ترمیم</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>قطار</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>الرٹ جب قیمت</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>اس سے اوپر جائے</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>اس سے نیچے آئے</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>اتنا بدلے</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>زیرِ نظر قیمت</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>حد</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>فیصد</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>سمت</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>اوپر</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>نیچے</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>کسی بھی سمت</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>مدت</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>صفر سے بڑا عدد درج کریں</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>0 سے زیادہ اور زیادہ سے زیادہ 1000 فیصد درج کریں</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>بورڈ پر ابھی کوئی قطار نہیں</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>مختصر بورڈ</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>پوری ونڈو کھولیں</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>پن کریں</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>پن شدہ</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>مختصر بورڈ پر پن شدہ</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>پن شدہ نرخ</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>ابھی کوئی قیمت نہیں</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>زولوک کھولیں</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>الرٹس روکیں</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>الرٹس دوبارہ شروع کریں</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>بند کریں</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>سیشن کے ساتھ شروع کریں</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>سیشن کے ساتھ شروع ہونا تبدیل نہیں ہو سکا</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>تمام الرٹس موقوف ہیں</translation>
    </message>
</context>
</TS>
