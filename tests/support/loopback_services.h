#pragma once

// The program's services for Qt Quick tests that run the real controllers: a finance service on
// 127.0.0.1 answering the endpoints the board and application controllers call, the program's
// service registry configured against it as start-up configures it, and the preferences store
// that registry opened. QML reaches it as a singleton; answers are JSON texts, so a case writes
// JSON.stringify(rows).
//
//   TemporaryHome home;         // first, before the application: the store is the test's own
//   LoopbackServices services;  // after the application: the server needs its dispatcher
//   services.restart();         // each case: a later start of the program, nothing kept
//
// Endpoints by name: "board", "rateGroups", "letter", "prefLang".
#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/service_registry.h"
#include "core/settings/service_settings.h"
#include "data/local/last_known_board_store.h"
#include "platform/controller_registry.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "support/loopback_server.h"

#include <QFile>
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in a temporary folder for the whole run.
class TemporaryHome {
public:
    TemporaryHome() {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        // The price history too: never the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    }

private:
    QTemporaryDir m_home;
};

class LoopbackServices : public QObject {
    Q_OBJECT

public:
    LoopbackServices() {
        m_server.setHandler([this](const LoopbackServer::Request& request) {
            const auto it = m_answers.constFind(request.path);
            return it == m_answers.cend() ? LoopbackServer::text(404, "unknown") : *it;
        });
        ServiceSettings settings;
        settings.baseUrl = m_server.origin();
        settings.token = QStringLiteral("pages-token");
        QString problem;
        if (!configureDependencies(serviceRegistry(), settings, &problem))
            qFatal("the preferences store cannot be opened: %s", qPrintable(problem));
        useDefaultAnswers();
    }

    // A later start of the program: every controller closed, nothing held, the default answers,
    // and a store that holds only the mark of an earlier first start, so the application
    // controller applies the saved choices (English, Dollar) without asking the service. That
    // controller is then put in for the run, as start-up puts it.
    void restart() {
        m_server.release();
        ControllerRegistry::instance().clear();
        useDefaultAnswers();
        m_server.clearRequests();
        // Nothing kept by an earlier case either: a kept board would show at once.
        QFile::remove(LastKnownBoardStore::defaultPath());
        const auto store = serviceRegistry().get<QSettings>();
        store->clear();
        store->setValue(QString::fromLatin1(ZolvekAppController::firstUseKey), true);
        store->sync();
        ControllerRegistry::instance().put(serviceRegistry().get<ZolvekAppController>());
    }

    // What the endpoint answers from now on: a status and a JSON text.
    Q_INVOKABLE void answer(const QString& endpoint, int status, const QString& json) {
        m_answers.insert(pathOf(endpoint), LoopbackServer::json(status, json.toUtf8()));
    }

    // The same answer, sent that many milliseconds after the request came: one endpoint slow
    // while the others answer.
    Q_INVOKABLE void answerLater(const QString& endpoint, int status, const QString& json,
                                 int milliseconds) {
        LoopbackServer::Response response = LoopbackServer::json(status, json.toUtf8());
        response.delay = std::chrono::milliseconds(milliseconds);
        m_answers.insert(pathOf(endpoint), response);
    }

    // Answers wait until release(): the state while a request is in flight stays for as long
    // as a case looks at it.
    Q_INVOKABLE void hold() { m_server.hold(); }
    Q_INVOKABLE void release() { m_server.release(); }

    // Requests the endpoint has received since the last restart().
    [[nodiscard]] Q_INVOKABLE int requestCount(const QString& endpoint) const {
        const QByteArray path = pathOf(endpoint);
        int count = 0;
        for (const auto& request : m_server.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // The preferences store the program's registry opened, as the controllers write it.
    [[nodiscard]] Q_INVOKABLE QVariant preference(const QString& key) const {
        return store()->value(key);
    }
    // A JavaScript value as the plain variant the store can write (an array as a list).
    Q_INVOKABLE void setPreference(const QString& key, const QJSValue& value) {
        store()->setValue(key, value.toVariant());
        store()->sync();
    }
    Q_INVOKABLE void removePreference(const QString& key) {
        store()->remove(key);
        store()->sync();
    }

private:
    static QByteArray pathOf(const QString& endpoint) {
        static const QHash<QString, QByteArray> paths = {
            {QStringLiteral("board"), "/FinanceApi/Home/currencies"},
            {QStringLiteral("rateGroups"), "/FinanceApi/Home/currencies/fv3"},
            {QStringLiteral("letter"), "/LetterSystem/random"},
            {QStringLiteral("prefLang"), "/FinanceApi/pref-lang"},
        };
        const auto it = paths.constFind(endpoint);
        if (it == paths.cend())
            qFatal("no endpoint is called %s", qPrintable(endpoint));
        return *it;
    }

    [[nodiscard]] static std::shared_ptr<QSettings> store() {
        return serviceRegistry().get<QSettings>();
    }

    // An empty board, no rate groups, a letter with every field missing, no language proposal:
    // answers that change nothing on screen and put up no notice.
    void useDefaultAnswers() {
        m_answers.clear();
        answer(QStringLiteral("board"), 200, QStringLiteral("[]"));
        answer(QStringLiteral("rateGroups"), 200, QStringLiteral("{}"));
        answer(QStringLiteral("letter"), 200, QStringLiteral("{}"));
        answer(QStringLiteral("prefLang"), 200, QStringLiteral("{}"));
    }

    LoopbackServer m_server;
    QHash<QByteArray, LoopbackServer::Response> m_answers;
};
