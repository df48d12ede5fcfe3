#include "app_module.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

std::shared_ptr<QSettings> AppModule::preferences(QString* errorText) const {
    // On Linux the native format is INI text in "$XDG_CONFIG_HOME/Zolvek/Zolvek.conf".
    auto store = std::make_shared<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             u"Zolvek"_s, u"Zolvek"_s);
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
