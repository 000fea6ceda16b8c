/*
 * Packs each call to Java into a `Call`, gives it to the installed back end and unpacks the typed
 * answer. The three public functions differ only in the type they give `callFor`, which also fixes
 * the result part of the JNI signature.
 */
#include "app/bridges/Java.h"

#include <array>

namespace java {
namespace {

std::shared_ptr<Backend> backend;

// Both tables are indexed by position, so their order must follow the alternatives of `Argument`
// and the enumerators of `Handle`. A string is alternative 2 and gives "Ljava/lang/String;".
const char* descriptorOf(const Argument& argument) {
    constexpr std::array kValues{"I", "D", "Ljava/lang/String;", "[Ljava/lang/String;"};
    constexpr std::array kHandles{"Landroid/app/Activity;", "Landroid/content/Context;",
                                  "Landroid/opengl/GLSurfaceView;"};
    const auto* handle = std::get_if<Handle>(&argument);
    return handle ? kHandles[static_cast<int>(*handle)] : kValues[argument.index()];
}

// `T{}` tells the back end which kind to expect. An answer of another kind counts as a failed
// call.
template <class T>
std::optional<T> callFor(std::string_view className, std::string_view method, std::vector<Argument> arguments) {
    const auto result = backend ? backend->call({className, method, std::move(arguments), T{}}) : std::nullopt;
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

// A Context and a string with an int result give "(Landroid/content/Context;Ljava/lang/String;)I".
std::string Call::signature() const {
    constexpr std::array kResults{"V", "I", "Ljava/lang/String;"};
    std::string text = "(";
    for (const auto& argument : arguments) text += descriptorOf(argument);
    return text + ")" + kResults[resultKind.index()];
}

void setBackend(std::shared_ptr<Backend> newBackend) { backend = std::move(newBackend); }

// The pointer is borrowed: do not keep it across a `setBackend`, which may destroy the object.
Backend* getBackend() { return backend.get(); }

bool call(std::string_view className, std::string_view method, std::vector<Argument> arguments) {
    return callFor<std::monostate>(className, method, std::move(arguments)).has_value();
}

std::optional<int> callInt(std::string_view className, std::string_view method, std::vector<Argument> arguments) {
    return callFor<int>(className, method, std::move(arguments));
}

std::optional<std::string> callString(std::string_view className, std::string_view method,
                                      std::vector<Argument> arguments) {
    return callFor<std::string>(className, method, std::move(arguments));
}

} // namespace java
