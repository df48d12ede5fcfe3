#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

// Opens addresses in the desktop's programs (browser, mail program) and finds out when none took
// one: QDesktopServices::openUrl only says that the opener started, so a desktop with no program
// for the address looked as if it had opened it. Installed as the QDesktopServices handler of
// the schemes the program opens, it runs xdg-open and reads its exit status; without xdg-open it
// hands the address back to Qt, which tries the browsers it knows by name.
class UrlLauncher : public QObject {
    Q_OBJECT

public:
    // An opener still running after this has handed the address to a program that stays in
    // the foreground (a browser started by it): that counts as opened.
    static constexpr std::chrono::milliseconds settleTime{10000};

    explicit UrlLauncher(QObject* parent = nullptr);
    ~UrlLauncher() override;

    // Becomes the handler of "https", "http" and "mailto" addresses until destroyed.
    void install();

    // Tells the user that no program could open the address, and writes which one to the log.
    static void reportNotOpened(const QString& address, const QString& reason);

public Q_SLOTS:
    // QDesktopServices calls this for the schemes above.
    void open(const QUrl& url);

Q_SIGNALS:
    // The outcome of one open(), once known.
    void opened(const QUrl& url);
    void notOpened(const QUrl& url);

private:
    void runOpener(const QString& opener, const QUrl& url);

    QStringList m_schemes;
};
