/*
 * Takes web and mail links over from QDesktopServices and hands them to xdg-open, or to the
 * platform where that program is missing. install() directs the schemes to open(), and both routes
 * end in opened or notOpened; a failure is also logged and shown to the person.
 */
#include "platform/url_launcher.h"

#include "l10n/l10n.h"
#include "platform/snack_bar.h"
#include "utils/log_service.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

UrlLauncher::UrlLauncher(QObject* parent)
    : QObject(parent) {}

UrlLauncher::~UrlLauncher() {
    // The registrations point at this object, so they must go before it does.
    for (const QString& scheme : std::as_const(m_schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlLauncher::install() {
    m_schemes = {u"https"_s, u"http"_s, u"mailto"_s};
    // The slot is found by its name at run time; renaming open() would still compile but break the
    // links.
    for (const QString& scheme : std::as_const(m_schemes))
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

void UrlLauncher::reportNotOpened(const QString& address, const QString& reason) {
    LogService::logError(u"No program could open "_s + address, reason);
    // The address isolated: inside a right-to-left sentence it still reads left to right.
    SnackBar::instance().show(L10n::instance().localizations()->noProgramForAddress().arg(
        QChar(0x2068) + address + QChar(0x2069)));
}

void UrlLauncher::open(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (!opener.isEmpty()) {
        runOpener(opener, url);
        return;
    }
    // Called again from inside its handler, QDesktopServices asks the platform: on X11 and
    // Wayland a browser found by name, elsewhere (offscreen) a refusal.
    if (QDesktopServices::openUrl(url)) {
        Q_EMIT opened(url);
        return;
    }
    reportNotOpened(url.toString(), u"no xdg-open, and the platform opened nothing"_s);
    Q_EMIT notOpened(url);
}

// Starts the opener without waiting for it. The process and its timer delete themselves through
// the parent chain or deleteLater().
void UrlLauncher::runOpener(const QString& opener, const QUrl& url) {
    auto* process = new QProcess(this);
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // Only standard output is discarded; error output stays readable for the failure message.
    process->setStandardOutputFile(QProcess::nullDevice());
    auto* settle = new QTimer(process);
    settle->setSingleShot(true);
    settle->setInterval(settleTime);

    // Whichever comes first decides: the opener's end, or its settling in the foreground.
    auto decided = std::make_shared<bool>(false);
    // Each connection keeps a copy of this lambda after the function has returned, so the flag is
    // shared through a pointer and the first outcome wins.
    const auto decide = [this, url, decided](bool success, const QString& reason) {
        if (*decided)
            return;
        *decided = true;
        if (success) {
            Q_EMIT opened(url);
            return;
        }
        reportNotOpened(url.toString(), reason);
        Q_EMIT notOpened(url);
    };
    // An opener still running after settleTime counts as a success; a bad exit status after that
    // is ignored.
    connect(settle, &QTimer::timeout, this, [decide] { decide(true, {}); });
    connect(process, &QProcess::finished, this,
            [process, decide](int exitCode, QProcess::ExitStatus status) {
                const QString said = QString::fromLocal8Bit(process->readAllStandardError());
                // Checked first, because the exit code means something only after a normal exit.
                if (status != QProcess::NormalExit)
                    decide(false, u"xdg-open crashed"_s);
                else if (exitCode != 0)
                    decide(false, u"xdg-open exited with status %1: %2"_s.arg(exitCode).arg(
                                      said.trimmed()));
                else
                    decide(true, {});
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, decide](QProcess::ProcessError error) {
                // Other errors, such as a crash, are left to the finished handler. A process that
                // failed to start never emits finished, so it is reported and deleted here.
                if (error != QProcess::FailedToStart)
                    return;
                decide(false, u"xdg-open could not be started: "_s + process->errorString());
                process->deleteLater();
            });
    process->start();
    settle->start();
}
