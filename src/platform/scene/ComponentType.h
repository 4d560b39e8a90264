#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Schema.h"

namespace zarn {

class Component;

/// A component type that content can name: its name, its schema and how to make one.
class ComponentType {
public:
    std::string name;
    const TypeSchema* schema = nullptr;
    std::function<std::unique_ptr<Component>()> make;

    /// The type registered for T, or null.
    template <class T>
    static const ComponentType* of() {
        return slot<T>();
    }

    /// Registers T under a name, so that content can add it and call its methods. Each floor registers its
    /// components at start-up; registering a name twice keeps the first.
    template <class T>
    static const ComponentType& add(std::string name) {
        auto& s = slot<T>();
        if (!s) {
            auto type = std::make_unique<ComponentType>();
            type->name = std::move(name);
            type->schema = &Schema<T>::template schemaOf<T>();
            type->make = [] { return std::unique_ptr<Component>(new T()); };
            s = type.get();
            registerType(std::move(type));
        }
        return *s;
    }

    /// The type registered under a name, or null.
    static const ComponentType* find(std::string_view name);
    static std::vector<const ComponentType*> all();

private:
    template <class T>
    static const ComponentType*& slot() {
        static const ComponentType* type = nullptr;
        return type;
    }
    static void registerType(std::unique_ptr<ComponentType> type);
};

}  // namespace zarn
