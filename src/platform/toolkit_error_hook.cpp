/*
 * Connects to the engine's warnings signal and turns each QQmlError of a batch into its own log
 * entry, with the place in the source as detail.
 */
#include "platform/toolkit_error_hook.h"

#include "utils/log_service.h"

#include <QQmlEngine>
#include <QQmlError>

using namespace Qt::StringLiterals;

namespace ToolkitErrorHook {

void install(QQmlEngine& engine) {
    engine.setOutputWarningsToStandardError(true);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            std::optional<QString> location;
            // An error without a valid URL keeps an empty optional, not a made-up position.
            if (error.url().isValid()) {
                location = u"at %1:%2:%3"_s.arg(error.url().toString())
                               .arg(error.line())
                               .arg(error.column());
            }
            LogService::logError(QString::fromLatin1(message), error.description(), location);
        }
    });
}

} // namespace ToolkitErrorHook
