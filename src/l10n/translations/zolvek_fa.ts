<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name></name>
    <message id="appTitle">
        <source>Zolvek</source>
        <translation>زولوک</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <translation>منو</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>نمایش ارزها بر اساس</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>درباره ما</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرایط و ضوابط</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>تماس با ما</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>نقدی</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>حواله</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>سقف</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>کف</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>بدون اطلاعات</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>مدیریت ارزها</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>ذخیره تغییرات</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>تومان</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>دلار</translation>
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
        <translation>تتر</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>درباره زولوک</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>سلب مسئولیت مهم</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>هدف برنامه</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>ارتباط با ما</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>وب‌سایت</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>شرایط استفاده</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>عدم ارائه مشاوره مالی</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>هدف اطلاعاتی</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>زولوک ابزاری تخصصی است که برای کمک به مشاهده و محاسبهٔ نرخ ارزها و معاملات طراحی شده است. این برنامه منحصراً برای استفادهٔ داخلی زولوک است و تنها به‌عنوان ابزاری اطلاعاتی به کار می‌رود.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>این برنامه هیچ تراکنش مالی واقعی انجام نمی‌دهد. این برنامه صرفاً ابزاری اطلاعاتی برای نمایش نرخ ارزها و محاسبهٔ سناریوهای احتمالی معامله است. هیچ جابه‌جایی واقعی پول یا تبادل ارزی در این برنامه صورت نمی‌گیرد.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>هدف اصلی این برنامه، کاربرد آن به‌عنوان ابزاری برای محاسبه و نمایش است. این برنامه به کاربران کمک می‌کند سناریوهای تبادل ارز و نرخ‌های احتمالی را درک کنند، اما هیچ تراکنش مالی واقعی انجام نمی‌دهد.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>اگر پرسشی دارید یا به کمک نیاز دارید، لطفاً از یکی از راه‌های زیر با ما تماس بگیرید:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>با استفاده از این برنامه، می‌پذیرید و تأیید می‌کنید که این برنامه تنها ابزاری اطلاعاتی است. این برنامه منحصراً برای استفادهٔ زولوک طراحی شده است و هیچ تراکنش مالی واقعی انجام نمی‌دهد.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>اطلاعات ارائه‌شده در این برنامه مشاورهٔ مالی به شمار نمی‌آید. همهٔ محاسبات و نرخ‌های نمایش‌داده‌شده صرفاً جنبهٔ اطلاعاتی دارند.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>این برنامه صرفاً ابزاری برای نمایش و محاسبه است. هیچ تبادل ارز یا تراکنش مالی واقعی در این برنامه انجام نمی‌شود.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>در کلیپ‌بورد کپی شد</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>باز کردن منو</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>بستن منو</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>افزودن یا حذف ارزها</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>کپی گزارش قیمت %1</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>بارگذاری دوباره نمودار</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، کندل‌های ساعتی از %2 تا %3. آخرین قیمت پایانی %4، بیشترین سقف %5، کمترین کف %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>آخرین به‌روزرسانی %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>در حال به‌روزرسانی…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>بازگشایی</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>پایانی</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n دقیقه پیش</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ساعت پیش</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n روز پیش</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>تلاش آخر در %1 ناموفق بود</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>دسترسی به سرویس قیمت‌ها ممکن نیست.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>تلاش بعدی در %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>هیچ ارزی انتخاب نشده است.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>نرخ‌هایی را که می‌خواهید ببینید با دکمهٔ + در پایین انتخاب کنید.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>هیچ برنامه‌ای نتوانست %1 را باز کند</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>تاریخچهٔ قیمت‌ها در دسترس نیست؛ قیمت‌ها ثبت نمی‌شوند</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>نرخ ارزها</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>%1 درصد افزایش در ۲۴ ساعت</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>%1 درصد کاهش در ۲۴ ساعت</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>بدون تغییر در ۲۴ ساعت</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>پاک کردن تاریخچهٔ قیمت‌ها</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>تاریخچهٔ قیمت‌ها پاک شود؟</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>همهٔ قیمت‌هایی که روی این رایانه ثبت شده‌اند حذف می‌شوند. تغییر ۲۴ ساعته از تابلو ناپدید می‌شود تا وقتی که قیمت‌های تازه یک روز ثبت شوند.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>پاک کن</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>تاریخچهٔ قیمت‌ها پاک شد</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>تاریخچهٔ قیمت‌ها پاک نشد</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>۲۵ ساعت</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>۷ روز</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>۳۰ روز</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>۱ سال</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>۲۵ ساعت</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>۷ روز</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>۳۰ روز</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>۱ سال</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>بازه‌ی نمودار</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>بر حسب %1</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>هنوز سابقه‌ی قیمت کافی برای این بازه نیست</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1، کندل‌های روزانه از %2 تا %3. آخرین قیمت پایانی %4، بیشترین سقف %5، کمترین کف %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>هشدارها</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>فعال</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>در انتظار قیمت</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>در انتظار بازگشت قیمت</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>اعلام‌شده در %1؛ قیمت در آن زمان %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>این ردیف دیگر در تابلو نیست</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>متوقف</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1 بالای %2</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1 زیر %2</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 در %3 %2٪ بالا برود</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 در %3 %2٪ پایین بیاید</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 در %3 %2٪ تغییر کند</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 در %3 %2٪ بالا رفت</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 در %3 %2٪ پایین آمد</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>یک ساعت</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>۲۴ ساعت</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>اکنون %1، %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (خرید)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (فروش)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>فایل هشدارها آسیب دیده بود و کنار گذاشته شد؛ هیچ هشداری خوانده نشد</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>هنوز هشداری نیست. هشداری بیفزایید تا وقتی قیمتی از خطی گذشت یا تغییر کرد باخبر شوید.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>افزودن هشدار</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>هشدار بده</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>توقف</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>این هشدار حذف شود؟</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>هشدارها ذخیره نشدند؛ فهرست هشدارها را همان‌طور که نگه داشته شده‌اند نشان می‌دهد</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>هشدار تازه</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>ویرایش هشدار</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>ردیف</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>هشدار وقتی قیمت</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>بالاتر برود از</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>پایین‌تر بیاید از</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>تغییر کند به اندازهٔ</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>قیمتِ زیر نظر</translation>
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
        <translation>فروش</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>درصد</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>جهت</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>هر دو سو</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>در مدت</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>عددی بزرگ‌تر از صفر وارد کنید</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>درصدی بیشتر از ۰ و حداکثر ۱۰۰۰ وارد کنید</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>تابلو هنوز ردیفی ندارد</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>تابلوی کوچک</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>باز کردن پنجرهٔ کامل</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>سنجاق</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>سنجاق‌شده</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>سنجاق‌شده در تابلوی کوچک</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>نرخ‌های سنجاق‌شده</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>هنوز قیمتی نیامده است</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>باز کردن زولوک</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>توقف هشدارها</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>ادامهٔ هشدارها</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>اجرا همراه با ورود به سیستم</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>اجرا همراه با ورود به سیستم تغییر نکرد</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>همهٔ هشدارها متوقف شده‌اند</translation>
    </message>
</context>
</TS>
