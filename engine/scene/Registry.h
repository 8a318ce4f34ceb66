#pragma once
// The registry binds component classes by name: how to create them, which fields a scene file
// may set, which statics and fields the automation runner may read, and which operations can be
// called by name (UI bindings, animation events, delayed calls, native messages, scripts).
//
// Each component class registers itself in its .cpp:
//
//   void HappinesManager::Register(engine::ClassBuilder<HappinesManager>& b) {
//       b.field("RemovePerSec", &HappinesManager::RemovePerSec);
//       b.staticField("value", &HappinesManager::value);
//       b.op("AddCalculate", &HappinesManager::AddCalculate);
//       b.reset([] { HappinesManager::instance = nullptr; HappinesManager::value = 0; });
//   }
//   ZUZU_REGISTER_COMPONENT(HappinesManager)
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string typeName;
    // Sets the field from scene JSON; false with ctx.error set when the value does not fit.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> set;
    std::function<Value(const Component&)> get;
};

struct StaticInfo {
    std::string name;
    std::function<Value()> get;
};

struct OpInfo {
    std::string name;
    std::vector<ValueType> args;
    // Calls the operation; arguments are converted to the declared types. Returns what the
    // operation returns (None for void).
    std::function<Value(Component&, std::span<const Value>)> call;
    std::string signature() const;
};

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, StaticInfo, std::less<>> statics;
    std::map<std::string, OpInfo, std::less<>> ops;
    // Which per-frame callbacks the class overrides: the frame loop keeps a list per callback
    // and leaves out the classes that would only run the empty default (most interface and
    // sprite components). A class registered without a ClassBuilder counts as overriding all.
    bool hasUpdate = true;
    bool hasFixedUpdate = true;
    bool hasLateUpdate = true;
    const FieldInfo* field(std::string_view n) const;
    const StaticInfo* staticField(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
};

class Registry {
public:
    static Registry& global();
    const ClassInfo* find(std::string_view className) const;
    ClassInfo& add(std::string name);
    std::vector<std::string> classNames() const;
    // Finds "Class.Op" and reports an error text when either part is unknown.
    const OpInfo* findOp(std::string_view className, std::string_view op, std::string* error = nullptr) const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
};

// How a call by name ended. Failed means the operation ran and threw: it stopped at that
// point, and whatever it had done before stays done.
enum class CallOutcome { Done, UnknownClass, UnknownOperation, NoInstance, BadArguments, Failed };

// Calls a registered operation by name on a component, with the argument count and types
// checked. Nothing is thrown and nothing is logged here: an unknown operation, bad arguments or
// an exception thrown by the operation come back as the outcome, with *error saying which and
// naming the operation, so each caller logs it with what it was doing (a binding, an animation
// event, a delayed call, a script line).
CallOutcome invokeOperation(Component& target, std::string_view op, std::span<const Value> args,
                            std::string* error = nullptr, Value* result = nullptr);
// The same, as a yes or no: true only when the operation ran to its end.
bool callOperation(Component& target, std::string_view op, std::span<const Value> args, std::string* error = nullptr,
                   Value* result = nullptr);

namespace detail {
template <typename A> ValueType valueTypeOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ValueType::Bool;
    else if constexpr (std::is_same_v<D, int>) return ValueType::Int;
    else if constexpr (std::is_same_v<D, float>) return ValueType::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ValueType::String;
    else static_assert(sizeof(D) == 0, "operations take bool, int, float or std::string arguments");
}
template <typename A> std::remove_cvref_t<A> fromValue(const Value& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return v.asBool();
    else if constexpr (std::is_same_v<D, int>) return v.asInt();
    else if constexpr (std::is_same_v<D, float>) return v.asFloat();
    else return v.asString();
}
template <typename R> Value toValue(R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>)
        return Value(std::forward<R>(r));
    else if constexpr (std::is_same_v<D, double>) return Value(static_cast<float>(r));
    else return Value();
}
}  // namespace detail

template <typename T> class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {
        // &T::Update has Component's member type unless T, or a class between the two, declares
        // its own.
        using Callback = void (Component::*)();
        info.hasUpdate = !std::is_same_v<decltype(&T::Update), Callback>;
        info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Callback>;
        info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Callback>;
    }

    template <typename F> ClassBuilder& field(std::string name, F T::*member) {
        FieldInfo fi;
        fi.name = name;
        fi.typeName = FieldCodec<F>::typeName();
        fi.set = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
        };
        fi.get = [member](const Component& c) { return FieldCodec<F>::toValue(static_cast<const T&>(c).*member); };
        info_.fields[name] = std::move(fi);
        return *this;
    }

    template <typename F> ClassBuilder& staticField(std::string name, F* variable) {
        info_.statics[name] = StaticInfo{name, [variable] { return FieldCodec<F>::toValue(*variable); }};
        return *this;
    }

    template <typename R, typename... A> ClassBuilder& op(std::string name, R (T::*fn)(A...)) {
        OpInfo oi;
        oi.name = name;
        oi.args = {detail::valueTypeOf<A>()...};
        oi.call = [fn](Component& c, std::span<const Value> args) -> Value {
            return invoke(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
        };
        info_.ops[name] = std::move(oi);
        return *this;
    }

    // A static operation of the class (game code calls it as Class::Op(...)); registering it
    // lets scripts, bindings and native messages reach it by name like an instance operation.
    template <typename R, typename... A> ClassBuilder& op(std::string name, R (*fn)(A...)) {
        OpInfo oi;
        oi.name = name;
        oi.args = {detail::valueTypeOf<A>()...};
        oi.call = [fn](Component&, std::span<const Value> args) -> Value {
            return invokeStatic(fn, args, std::index_sequence_for<A...>{});
        };
        info_.ops[name] = std::move(oi);
        return *this;
    }

    // Registers the reset of the class's statics (see engine/core/Statics.h).
    ClassBuilder& reset(std::function<void()> fn) {
        statics::registerReset(info_.name, std::move(fn));
        return *this;
    }

private:
    template <typename R, typename... A, size_t... I>
    static Value invoke(T& self, R (T::*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self.*fn)(detail::fromValue<A>(args[I])...);
            return Value();
        } else {
            return detail::toValue((self.*fn)(detail::fromValue<A>(args[I])...));
        }
    }
    template <typename R, typename... A, size_t... I>
    static Value invokeStatic(R (*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            fn(detail::fromValue<A>(args[I])...);
            return Value();
        } else {
            return detail::toValue(fn(detail::fromValue<A>(args[I])...));
        }
    }
    ClassInfo& info_;
};

template <typename T> struct ClassInfoOf { static inline const ClassInfo* info = nullptr; };

template <typename T> struct AutoRegisterComponent {
    explicit AutoRegisterComponent(const char* name) {
        ClassInfo& info = Registry::global().add(name);
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        ClassBuilder<T> b(info);
        T::Register(b);
        ClassInfoOf<T>::info = &info;
    }
};

class Engine;
// The first live instance of a registered class, looked up by the name T registered under
// (Engine::FirstInstance): the typed form, so that no rename or typo of a class name can break
// the call. Null when none is loaded.
Component* firstInstanceOf(const Engine& engine, const ClassInfo* info);
template <typename T> T* FirstInstance(const Engine& engine) {
    return static_cast<T*>(firstInstanceOf(engine, ClassInfoOf<T>::info));
}

template <typename T> T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(ClassInfoOf<T>::info ? std::string_view(ClassInfoOf<T>::info->name) : ""));
}

}  // namespace engine

#define ZUZU_REGISTER_COMPONENT(Class) static ::engine::AutoRegisterComponent<Class> zuzu_register_##Class(#Class);
