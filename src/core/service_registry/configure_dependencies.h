#pragma once

#include <QString>

class ServiceLocator;
class ServiceSettings;

// Makes every registration of the program, in order. Only the preferences store is opened
// here; everything else is built at its first lookup. Returns false, with the reason, when the
// preferences store cannot be opened.
bool configureDependencies(ServiceLocator& registry, const ServiceSettings& settings,
                           QString* errorText = nullptr);
