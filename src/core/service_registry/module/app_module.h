#pragma once

#include <QString>

#include <memory>

class QSettings;

// Supplies the preferences store: an INI file under organisation and application "Zolvek".
class AppModule {
public:
    // The opened store, or nullptr with the reason when it cannot be read or written.
    [[nodiscard]] std::shared_ptr<QSettings> preferences(QString* errorText = nullptr) const;
};
