#include "app_module.h"

#include <QSettings>

using namespace Qt::StringLiterals;

std::shared_ptr<QSettings> AppModule::preferences(QString* errorText) const
{
    auto store = std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             u"Zolvek"_s, u"Zolvek"_s);
    QString problem;
    if (store->status() == QSettings::AccessError)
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
