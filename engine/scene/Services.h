#pragma once
// Optional services the frame loop owns (audio mixer, renderer, native bridge, physics...),
// found by type. Modules above the scene layer install theirs; components ask for what they
// need and cope with its absence (e.g. no audio device).
#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
public:
    template <typename T> T* get() const {
        auto it = items_.find(std::type_index(typeid(T)));
        return it == items_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Installs a service owned here; replaces one of the same type.
    template <typename T> T* set(std::shared_ptr<T> service) {
        T* raw = service.get();
        items_[std::type_index(typeid(T))] = std::move(service);
        return raw;
    }
    // Installs a service owned elsewhere (must outlive the engine).
    template <typename T> T* setBorrowed(T* service) {
        items_[std::type_index(typeid(T))] = std::shared_ptr<void>(service, [](void*) {});
        return service;
    }
    template <typename T> void remove() { items_.erase(std::type_index(typeid(T))); }
    void clear() { items_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
