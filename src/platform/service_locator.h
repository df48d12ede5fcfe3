#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

// A small typed registry with three lifetimes: pre-resolved (the object is given and shared),
// lazy singleton (built at the first lookup, then shared) and factory (built at every lookup).
// Lookups run on the one event loop; nothing here locks.
class ServiceLocator {
public:
    template <typename T>
    using Builder = std::function<std::shared_ptr<T>(ServiceLocator&)>;

    template <typename T>
    void registerSingleton(std::shared_ptr<T> instance) {
        Q_ASSERT(instance);
        m_entries[typeid(T)] = Entry{.instance = std::move(instance), .build = {}, .shared = true};
    }

    template <typename T>
    void registerLazySingleton(Builder<T> build) {
        m_entries[typeid(T)] =
            Entry{.instance = {}, .build = erase(std::move(build)), .shared = true};
    }

    template <typename T>
    void registerFactory(Builder<T> build) {
        m_entries[typeid(T)] =
            Entry{.instance = {}, .build = erase(std::move(build)), .shared = false};
    }

    // Looking up a type that was never registered is a programming error.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> get() {
        const auto it = m_entries.find(typeid(T));
        if (it == m_entries.end())
            throw std::logic_error(std::string("ServiceLocator: not registered: ") +
                                   typeid(T).name());
        Entry& entry = it->second;
        if (entry.instance)
            return std::static_pointer_cast<T>(entry.instance);
        auto object = entry.build(*this);
        if (entry.shared)
            entry.instance = object;
        return std::static_pointer_cast<T>(object);
    }

    template <typename T>
    [[nodiscard]] bool isRegistered() const {
        return m_entries.contains(typeid(T));
    }

    // True once a shared entry holds its object (always for pre-resolved ones).
    template <typename T>
    [[nodiscard]] bool isCreated() const {
        const auto it = m_entries.find(typeid(T));
        return it != m_entries.end() && it->second.instance != nullptr;
    }

    // Drops every registration and the objects it holds.
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>(ServiceLocator&)> build;
        bool shared = true;
    };

    template <typename T>
    static std::function<std::shared_ptr<void>(ServiceLocator&)> erase(Builder<T> build) {
        return [build = std::move(build)](ServiceLocator& locator) -> std::shared_ptr<void> {
            return build(locator);
        };
    }

    std::unordered_map<std::type_index, Entry> m_entries;
};
