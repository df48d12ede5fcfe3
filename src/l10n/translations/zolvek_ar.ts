<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="appTitle">
        <source>Zolvek</source>
        <translation>زولوک</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>عرض العملات حسب</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>معلومات عنا</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>نقدًا</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>تحويل</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>الحد الأعلى</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>إدارة العملات</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>تومان</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>دولار</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>يورو</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درهم</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>تيثر</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>عن زولوک</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>تنويه هام</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>هدف التطبيق</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>عدم تقديم نصائح مالية</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>الغرض المعلوماتي</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>زولوک أداة متخصصة صُمّمت للمساعدة في عرض أسعار العملات والصفقات وحسابها. هذا التطبيق مخصّص حصريًا للاستخدام الداخلي لدى زولوک، ولا يعمل إلا بوصفه أداة معلوماتية.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>لا يُجري هذا التطبيق أي معاملات مالية حقيقية. إنه مجرد أداة معلوماتية تُستخدم لعرض أسعار العملات وحساب سيناريوهات التداول المحتملة. لا يجري أي تبادل فعلي للأموال أو العملات داخل هذا التطبيق.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>الغرض الرئيسي من هذا التطبيق أن يكون أداة للحساب والعرض. فهو يساعد المستخدمين على فهم سيناريوهات الصرف والأسعار المحتملة، لكنه لا ينفّذ أي معاملات مالية حقيقية.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>إذا كانت لديك أي أسئلة أو كنت بحاجة إلى مساعدة، فيُرجى التواصل معنا عبر إحدى القنوات التالية:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>باستخدامك هذا التطبيق، فإنك تقرّ وتوافق على أنه مجرد أداة معلوماتية. صُمّم التطبيق حصريًا لاستخدام زولوک، ولا يُجري أي معاملات مالية حقيقية.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>لا تُعدّ المعلومات المقدَّمة في هذا التطبيق نصيحة مالية. جميع الحسابات والأسعار المعروضة لأغراض معلوماتية فقط.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>هذا التطبيق مجرد أداة للعرض والحساب. لا يجري أي تبادل حقيقي للعملات ولا أي معاملة مالية داخل التطبيق.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>فتح القائمة</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>إغلاق القائمة</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>إضافة العملات أو إزالتها</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>نسخ تقرير سعر %1</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>تحميل الرسم البياني مجددًا</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، شموع الساعة من %2 إلى %3. آخر إغلاق %4، أعلى سعر %5، أدنى سعر %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>آخر تحديث %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>الافتتاح</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>الإغلاق</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة واحدة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل ساعة واحدة</numerusform>
            <numerusform>قبل ساعتين</numerusform>
            <numerusform>قبل %n ساعات</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>قبل %n يوم</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %n أيام</numerusform>
            <numerusform>قبل %n يومًا</numerusform>
            <numerusform>قبل %n يوم</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>فشلت المحاولة الأخيرة في %1</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>تعذّر الوصول إلى خدمة الأسعار.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>المحاولة التالية في %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>لم تختر أي عملة.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>اختر الأسعار التي تريد عرضها بزر + في الأسفل.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>لم يتمكن أي برنامج من فتح %1</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>سجل الأسعار غير متاح؛ لا يتم تسجيل الأسعار</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>أسعار العملات</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>ارتفاع %1 بالمئة خلال 24 ساعة</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>انخفاض %1 بالمئة خلال 24 ساعة</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>دون تغيير خلال 24 ساعة</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>مسح سجل الأسعار</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>هل تريد مسح سجل الأسعار؟</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>ستُحذف كل الأسعار المسجلة على هذا الحاسوب. ويختفي التغير خلال 24 ساعة من اللوحة حتى تُسجَّل أسعار جديدة ليوم كامل.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>امسح</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>تم مسح سجل الأسعار</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>تعذّر مسح سجل الأسعار</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 ساعة</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 أيام</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 يومًا</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 سنة</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 ساعة</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>سنة واحدة</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>نطاق الرسم البياني</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>بوحدة %1</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>لا يوجد سجل أسعار كافٍ لهذا النطاق بعد</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، الشموع اليومية من %2 إلى %3. آخر إغلاق %4، أعلى سعر %5، أدنى سعر %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>مفعّل</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>بانتظار سعر</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>بانتظار عودة السعر</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>أُطلق في %1؛ السعر حينها %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>لم يعد هذا الصف على اللوحة</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1 فوق %2</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1 دون %2</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 يرتفع %2٪ خلال %3</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 ينخفض %2٪ خلال %3</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 يتحرك %2٪ خلال %3</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 ارتفع %2٪ خلال %3</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 انخفض %2٪ خلال %3</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>24 ساعة</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>الآن %1، %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (شراء)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (بيع)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>كان ملف التنبيهات تالفًا فوُضع جانبًا؛ لم يُقرأ أي تنبيه</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>لا توجد تنبيهات بعد. أضف تنبيهًا لتعرف متى يتجاوز سعرٌ خطًا أو يتحرك.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>إضافة تنبيه</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>نبّهني</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>حذف هذا التنبيه؟</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>تعذّر حفظ التنبيهات؛ تعرض القائمة التنبيهات كما هي محفوظة</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>تنبيه جديد</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>تعديل التنبيه</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>التنبيه عندما السعر</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>يرتفع فوق</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>ينخفض تحت</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>يتحرك بمقدار</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>السعر المراقَب</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>الشراء</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>البيع</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>الخط</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>صعودًا</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>هبوطًا</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>في أي اتجاه</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>خلال</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>أدخل رقمًا أكبر من الصفر</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>أدخل نسبة أكبر من ٠ ولا تتجاوز ١٠٠٠</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>لا توجد صفوف في اللوحة بعد</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>اللوحة المصغّرة</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>فتح النافذة الكاملة</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>تثبيت</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>مثبّت</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>مثبّت في اللوحة المصغّرة</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>الأسعار المثبّتة</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>لا أسعار بعد</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>فتح زولوک</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>إيقاف التنبيهات مؤقتًا</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>استئناف التنبيهات</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>التشغيل مع بدء الجلسة</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>تعذّر تغيير التشغيل مع بدء الجلسة</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>كل التنبيهات متوقفة مؤقتًا</translation>
    </message>
</context>
</TS>
