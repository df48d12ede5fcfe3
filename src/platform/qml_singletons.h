#pragma once

#include "platform/announcer.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/snack_bar.h"

#include <QtQml/qqml.h>
#include <QtQmlIntegration>

class QJSEngine;
class QQmlEngine;

// The QML faces of the route layer's program-wide instances. Qt 6.4 builds a fresh object for a
// singleton type that can be default-constructed and ignores the type's own create(); these
// foreign registrations hand QML the instances the C++ side uses instead.

struct ControllerRegistryQml {
    Q_GADGET
    QML_FOREIGN(ControllerRegistry)
    QML_NAMED_ELEMENT(Controllers)
    QML_SINGLETON

public:
    static ControllerRegistry* create(QQmlEngine* qml, QJSEngine* js) {
        return ControllerRegistry::create(qml, js);
    }
};

struct SnackBarQml {
    Q_GADGET
    QML_FOREIGN(SnackBar)
    QML_NAMED_ELEMENT(SnackBar)
    QML_SINGLETON

public:
    static SnackBar* create(QQmlEngine* qml, QJSEngine* js) { return SnackBar::create(qml, js); }
};

struct AnnouncerQml {
    Q_GADGET
    QML_FOREIGN(Announcer)
    QML_NAMED_ELEMENT(Announcer)
    QML_SINGLETON

public:
    static Announcer* create(QQmlEngine* qml, QJSEngine* js) { return Announcer::create(qml, js); }
};

struct AppLocaleQml {
    Q_GADGET
    QML_FOREIGN(AppLocale)
    QML_NAMED_ELEMENT(AppLocale)
    QML_SINGLETON

public:
    static AppLocale* create(QQmlEngine* qml, QJSEngine* js) { return AppLocale::create(qml, js); }
};
