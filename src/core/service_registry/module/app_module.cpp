#include "core/service_registry/module/app_module.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// A program killed between creating the store's lock file and writing its process id into it
// leaves a lock QSettings cannot tell from a live one; it would wait 30 s on every write until
// the lock counted as stale. Writes hold the lock for moments only, so any lock older than a
// second is abandoned and cleared here, waiting at most that second.
void clearAbandonedLock(const QString& storeFile) {
    QLockFile lock(storeFile + u".lock"_s);
    lock.setStaleLockTime(1000);
    if (lock.tryLock(2000))
        lock.unlock();
}

} // namespace

std::shared_ptr<QSettings> AppModule::preferences(QString* errorText) const {
    // On Linux the native format is INI text in "$XDG_CONFIG_HOME/Zolvek/Zolvek.conf".
    auto store = std::make_shared<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             u"Zolvek"_s, u"Zolvek"_s);
    clearAbandonedLock(store->fileName());
    const QFileInfo file(store->fileName());
    QString problem;
    if (file.exists() && (!file.isFile() || !file.isReadable()))
        problem = u"cannot read the preferences file %1"_s.arg(store->fileName());
    else if (store->status() == QSettings::AccessError)
        problem = u"cannot read the preferences file %1"_s.arg(store->fileName());
    else if (store->status() == QSettings::FormatError)
        problem = u"the preferences file %1 is not a valid INI file"_s.arg(store->fileName());
    else if (!store->isWritable())
        problem = u"cannot write the preferences file %1"_s.arg(store->fileName());
    if (!problem.isEmpty()) {
        if (errorText)
            *errorText = problem;
        return nullptr;
    }
    return store;
}
