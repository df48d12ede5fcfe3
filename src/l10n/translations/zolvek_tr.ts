<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>Dil</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Dövizleri göster</translation>
    </message>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Hakkımızda</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Bize Ulaşın</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <translation>Nakit</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <translation>Havale</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Bilgi yok</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>Döviz Yönetimi</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Değişiklikleri Kaydet</translation>
    </message>
    <message id="currencyToman">
        <source>Toman</source>
        <translation>Toman</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>Dolar</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>Dirhem</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>Tether</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About Zolvek</source>
        <translation>Zolvek Hakkında</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Önemli Uyarı</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>Uygulamanın Amacı</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>İletişime Geçin</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Kullanım Şartları</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>Finansal Tavsiye Değildir</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Bilgilendirme Amacı</translation>
    </message>
    <message id="aboutUsDescription">
        <source>Zolvek is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by Zolvek and serves only as an informational tool.</source>
        <translation>Zolvek, döviz kurlarını ve işlemleri görüntülemeye ve hesaplamaya yardımcı olmak için tasarlanmış özel bir araçtır. Bu uygulama yalnızca Zolvek bünyesinde dahili kullanım içindir ve sadece bir bilgilendirme aracı olarak hizmet verir.</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>Bu uygulama hiçbir gerçek finansal işlem gerçekleştirmez. Yalnızca döviz kurlarını görüntülemek ve olası alım satım senaryolarını hesaplamak için kullanılan bilgilendirme amaçlı bir araçtır. Bu uygulamada gerçek bir para transferi ya da döviz değişimi gerçekleşmez.</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>Bu uygulamanın temel amacı bir hesaplama ve görüntüleme aracı olmaktır. Kullanıcıların döviz değişim senaryolarını ve olası kurları anlamalarına yardımcı olur, ancak hiçbir gerçek finansal işlem gerçekleştirmez.</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>Herhangi bir sorunuz varsa veya yardıma ihtiyacınız olursa lütfen aşağıdaki kanallardan biri aracılığıyla bizimle iletişime geçin:</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for Zolvek use and does not perform any real financial transactions.</source>
        <translation>Bu uygulamayı kullanarak bunun yalnızca bilgilendirme amaçlı bir araç olduğunu kabul etmiş olursunuz. Uygulama yalnızca Zolvek'in kullanımı için tasarlanmıştır ve hiçbir gerçek finansal işlem gerçekleştirmez.</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>Bu uygulamada sunulan bilgiler finansal tavsiye niteliği taşımaz. Tüm hesaplamalar ve gösterilen kurlar yalnızca bilgilendirme amaçlıdır.</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>Bu uygulama yalnızca bir görüntüleme ve hesaplama aracıdır. Uygulamada gerçek bir döviz değişimi veya finansal işlem gerçekleşmez.</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message id="openMenu">
        <source>Open the menu</source>
        <translation>Menüyü aç</translation>
    </message>
    <message id="closeMenu">
        <source>Close the menu</source>
        <translation>Menüyü kapat</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="manageCurrencies">
        <source>Add or remove currencies</source>
        <translation>Para birimi ekle veya kaldır</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="sharePriceReport">
        <source>Copy the price report of %1</source>
        <translation>%1 fiyat raporunu kopyala</translation>
    </message>
    <message id="loadChartAgain">
        <source>Load the chart again</source>
        <translation>Grafiği yeniden yükle</translation>
    </message>
    <message id="chartSummary">
        <source>%1, hourly candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, %2 ile %3 arası saatlik mumlar. Son kapanış %4, en yüksek %5, en düşük %6.</translation>
    </message>
    <message id="updatedAt">
        <source>Updated %1</source>
        <translation>Güncellendi: %1</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Güncelleniyor…</translation>
    </message>
    <message id="candleOpen">
        <source>Open</source>
        <translation>Açılış</translation>
    </message>
    <message id="candleClose">
        <source>Close</source>
        <translation>Kapanış</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message id="updateFailedAt">
        <source>Last try failed at %1</source>
        <translation>Son deneme başarısız oldu: %1</translation>
    </message>
    <message id="serviceUnreachable">
        <source>The price service cannot be reached.</source>
        <translation>Fiyat hizmetine ulaşılamıyor.</translation>
    </message>
    <message id="nextTryAt">
        <source>Next try at %1</source>
        <translation>Sonraki deneme: %1</translation>
    </message>
    <message id="tryAgain">
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="noRowsChosen">
        <source>No currencies chosen.</source>
        <translation>Hiç para birimi seçilmedi.</translation>
    </message>
    <message id="addRowsHint">
        <source>Choose the rates to show with the + button below.</source>
        <translation>Gösterilecek kurları aşağıdaki + düğmesiyle seçin.</translation>
    </message>
    <message id="noProgramForAddress">
        <source>No program could open %1</source>
        <translation>%1 adresini açabilecek bir program yok</translation>
    </message>
    <message id="historyUnavailable">
        <source>Price history is unavailable; prices are not being recorded</source>
        <translation>Fiyat geçmişi kullanılamıyor; fiyatlar kaydedilmiyor</translation>
    </message>
    <message id="boardListName">
        <source>Currency rates</source>
        <translation>Döviz kurları</translation>
    </message>
    <message id="dayChangePercent">
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message id="dayChangeUp">
        <source>up %1 percent in 24 hours</source>
        <translation>24 saatte yüzde %1 yükseliş</translation>
    </message>
    <message id="dayChangeDown">
        <source>down %1 percent in 24 hours</source>
        <translation>24 saatte yüzde %1 düşüş</translation>
    </message>
    <message id="dayChangeUnchanged">
        <source>unchanged in 24 hours</source>
        <translation>24 saatte değişmedi</translation>
    </message>
    <message id="forgetHistory">
        <source>Forget price history</source>
        <translation>Fiyat geçmişini sil</translation>
    </message>
    <message id="forgetHistoryQuestion">
        <source>Forget the price history?</source>
        <translation>Fiyat geçmişi silinsin mi?</translation>
    </message>
    <message id="forgetHistoryDetail">
        <source>Every price recorded on this computer will be deleted. The change over 24 hours disappears from the board until new prices have been recorded for a day.</source>
        <translation>Bu bilgisayarda kaydedilen tüm fiyatlar silinecek. 24 saatlik değişim, yeni fiyatlar bir gün boyunca kaydedilene kadar panodan kaybolur.</translation>
    </message>
    <message id="forget">
        <source>Forget</source>
        <translation>Sil</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message id="historyForgotten">
        <source>Price history forgotten</source>
        <translation>Fiyat geçmişi silindi</translation>
    </message>
    <message id="historyNotForgotten">
        <source>The price history could not be forgotten</source>
        <translation>Fiyat geçmişi silinemedi</translation>
    </message>
    <message id="chartRange25h">
        <source>25 h</source>
        <translation>25 sa</translation>
    </message>
    <message id="chartRange7d">
        <source>7 d</source>
        <translation>7 g</translation>
    </message>
    <message id="chartRange30d">
        <source>30 d</source>
        <translation>30 g</translation>
    </message>
    <message id="chartRange1y">
        <source>1 y</source>
        <translation>1 y</translation>
    </message>
    <message id="chartRange25hName">
        <source>25 hours</source>
        <translation>25 saat</translation>
    </message>
    <message id="chartRange7dName">
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message id="chartRange30dName">
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message id="chartRange1yName">
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message id="chartRangeName">
        <source>Chart range</source>
        <translation>Grafik aralığı</translation>
    </message>
    <message id="chartUnit">
        <source>in %1</source>
        <translation>%1 cinsinden</translation>
    </message>
    <message id="chartTooFewCandles">
        <source>Not enough price history for this range yet</source>
        <translation>Bu aralık için henüz yeterli fiyat geçmişi yok</translation>
    </message>
    <message id="chartSummaryDaily">
        <source>%1, daily candles from %2 to %3. Last close %4, highest high %5, lowest low %6.</source>
        <translation>%1, %2 ile %3 arası günlük mumlar. Son kapanış %4, en yüksek %5, en düşük %6.</translation>
    </message>
    <message id="alertsTitle">
        <source>Alerts</source>
        <translation>Alarmlar</translation>
    </message>
    <message id="alertStatusArmed">
        <source>Armed</source>
        <translation>Etkin</translation>
    </message>
    <message id="alertStatusWaitingForPrice">
        <source>Waiting for a price</source>
        <translation>Fiyat bekleniyor</translation>
    </message>
    <message id="alertStatusWaitingForReturn">
        <source>Waiting for the price to come back</source>
        <translation>Fiyatın geri dönmesi bekleniyor</translation>
    </message>
    <message id="alertStatusFired">
        <source>Fired at %1; price then %2</source>
        <translation>%1 itibarıyla tetiklendi; o anki fiyat %2</translation>
    </message>
    <message id="alertStatusRowMissing">
        <source>Row no longer on the board</source>
        <translation>Satır artık panoda değil</translation>
    </message>
    <message id="alertStatusPaused">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="alertAbove">
        <source>%1 above %2</source>
        <translation>%1, %2 üzerinde</translation>
    </message>
    <message id="alertBelow">
        <source>%1 below %2</source>
        <translation>%1, %2 altında</translation>
    </message>
    <message id="alertRuleMoveUp">
        <source>%1 rises %2 % within %3</source>
        <translation>%1 %3 içinde %%2 yükselirse</translation>
    </message>
    <message id="alertRuleMoveDown">
        <source>%1 falls %2 % within %3</source>
        <translation>%1 %3 içinde %%2 düşerse</translation>
    </message>
    <message id="alertRuleMoveEither">
        <source>%1 moves %2 % within %3</source>
        <translation>%1 %3 içinde %%2 değişirse</translation>
    </message>
    <message id="alertFiredUp">
        <source>%1 up %2 % within %3</source>
        <translation>%1 %3 içinde %%2 yükseldi</translation>
    </message>
    <message id="alertFiredDown">
        <source>%1 down %2 % within %3</source>
        <translation>%1 %3 içinde %%2 düştü</translation>
    </message>
    <message id="alertWindowHour">
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message id="alertWindowDay">
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message id="alertNow">
        <source>Now %1, %2</source>
        <translation>Şimdi %1, %2</translation>
    </message>
    <message id="alertPriceBuy">
        <source>%1 (buy)</source>
        <translation>%1 (alış)</translation>
    </message>
    <message id="alertPriceSell">
        <source>%1 (sell)</source>
        <translation>%1 (satış)</translation>
    </message>
    <message id="alertShow">
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message id="alertsFileDamaged">
        <source>The alerts file was damaged and has been set aside; no alerts were read</source>
        <translation>Alarm dosyası bozuktu ve kenara ayrıldı; hiçbir alarm okunmadı</translation>
    </message>
    <message id="alertsEmpty">
        <source>No alerts yet. Add one to be told when a price crosses a line or moves.</source>
        <translation>Henüz alarm yok. Bir fiyat bir çizgiyi geçtiğinde ya da hareket ettiğinde haber almak için bir tane ekleyin.</translation>
    </message>
    <message id="alertAdd">
        <source>Add alert</source>
        <translation>Alarm ekle</translation>
    </message>
    <message id="alertMe">
        <source>Alert me</source>
        <translation>Bana haber ver</translation>
    </message>
    <message id="alertEdit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="alertPause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="alertResume">
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message id="alertDelete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="alertDeleteQuestion">
        <source>Delete this alert?</source>
        <translation>Bu alarm silinsin mi?</translation>
    </message>
    <message id="alertSaveFailed">
        <source>The alerts could not be saved; the list shows the alerts as they are kept</source>
        <translation>Alarmlar kaydedilemedi; liste alarmları saklandıkları haliyle gösteriyor</translation>
    </message>
    <message id="alertNew">
        <source>New alert</source>
        <translation>Yeni alarm</translation>
    </message>
    <message id="alertEditTitle">
        <source>Edit alert</source>
        <translation>Alarmı düzenle</translation>
    </message>
    <message id="alertRow">
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message id="alertKind">
        <source>Alert when the price</source>
        <translation>Fiyat şöyle olunca uyar</translation>
    </message>
    <message id="alertKindAbove">
        <source>rises above</source>
        <translation>şunun üzerine çıkarsa</translation>
    </message>
    <message id="alertKindBelow">
        <source>falls below</source>
        <translation>şunun altına düşerse</translation>
    </message>
    <message id="alertKindMove">
        <source>moves by</source>
        <translation>şu kadar hareket ederse</translation>
    </message>
    <message id="alertField">
        <source>Price watched</source>
        <translation>İzlenen fiyat</translation>
    </message>
    <message id="alertFieldPrice">
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message id="alertFieldBuy">
        <source>Buy</source>
        <translation>Alış</translation>
    </message>
    <message id="alertFieldSell">
        <source>Sell</source>
        <translation>Satış</translation>
    </message>
    <message id="alertLine">
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message id="alertPercent">
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message id="alertDirection">
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message id="alertDirectionUp">
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message id="alertDirectionDown">
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message id="alertDirectionEither">
        <source>Either way</source>
        <translation>Her iki yöne</translation>
    </message>
    <message id="alertWindow">
        <source>Within</source>
        <translation>Süre</translation>
    </message>
    <message id="alertLineRefused">
        <source>Enter a number above zero</source>
        <translation>Sıfırdan büyük bir sayı girin</translation>
    </message>
    <message id="alertPercentRefused">
        <source>Enter a percentage above 0 and at most 1000</source>
        <translation>0'dan büyük ve en fazla 1000 olan bir yüzde girin</translation>
    </message>
    <message id="alertSave">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="alertNoRows">
        <source>The board has no rows yet</source>
        <translation>Panoda henüz satır yok</translation>
    </message>
    <message id="compactBoard">
        <source>Compact board</source>
        <translation>Küçük pano</translation>
    </message>
    <message id="openFullWindow">
        <source>Open the full window</source>
        <translation>Tam pencereyi aç</translation>
    </message>
    <message id="pinRow">
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message id="rowPinned">
        <source>Pinned</source>
        <translation>Sabitlendi</translation>
    </message>
    <message id="pinnedToCompactBoard">
        <source>Pinned to the compact board</source>
        <translation>Küçük panoya sabitlendi</translation>
    </message>
    <message id="pinnedRates">
        <source>Pinned rates</source>
        <translation>Sabitlenen kurlar</translation>
    </message>
    <message id="noPricesYet">
        <source>No prices yet</source>
        <translation>Henüz fiyat yok</translation>
    </message>
    <message id="trayOpen">
        <source>Open Zolvek</source>
        <translation>Zolvek'i aç</translation>
    </message>
    <message id="pauseAlerts">
        <source>Pause alerts</source>
        <translation>Uyarıları duraklat</translation>
    </message>
    <message id="resumeAlerts">
        <source>Resume alerts</source>
        <translation>Uyarıları sürdür</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message id="startWithSession">
        <source>Start with the session</source>
        <translation>Oturumla birlikte başlat</translation>
    </message>
    <message id="startWithSessionFailed">
        <source>Starting with the session could not be changed</source>
        <translation>Oturumla birlikte başlatma değiştirilemedi</translation>
    </message>
    <message id="trayRowPrice">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="allAlertsPaused">
        <source>All alerts are paused</source>
        <translation>Tüm alarmlar duraklatıldı</translation>
    </message>
</context>
</TS>
