// Qt Quick tests of the effects drawn by Zolvek's own baked shaders (cases in effects/): the
// pixels of the rounded clip, the mask, the soft shadow and the blur, read back from the window.
// Software rendering draws no ShaderEffect, so ctest runs this one in an X server of its own.

#include <QQmlEngine>
#include <QtQuickTest>

using namespace Qt::StringLiterals;

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_effects, Setup)

#include "tst_effects.moc"
