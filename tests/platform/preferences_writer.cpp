// Writes the program's preferences store in a loop until it is killed, as the controllers do:
// setValue, then sync. Prints one line per write that sync() finished without error, and
// continues from the number it finds in the store.
#include "core/service_registry/module/app_module.h"
#include "preferences_writer_protocol.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

using namespace PreferencesWriterProtocol;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString problem;
    const std::shared_ptr<QSettings> store = AppModule().preferences(&problem);
    if (!store) {
        std::fprintf(stderr, "cannot open the store: %s\n", qPrintable(problem));
        return 1;
    }
    for (qint64 n = store->value(counterKey, 0).toLongLong() + 1;; ++n) {
        store->setValue(slotKey(int(n % slotCount)), slotValue(n));
        store->setValue(symbolsKey, symbols(n));
        store->setValue(counterKey, n);
        store->sync();
        if (store->status() != QSettings::NoError) {
            std::fprintf(stderr, "sync failed with status %d\n", int(store->status()));
            return 1;
        }
        const QByteArray line = doneLine(n);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    }
}
