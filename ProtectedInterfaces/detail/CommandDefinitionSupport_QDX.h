// CommandDefinitionSupport_QDX.h - What the command definitions need of the library: named values kept for
// every construction, the body's call, their messages.
#pragma once

#include "../EnumInfo_QDX.h"
#include "../QDXExport_QDX.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace QDXCommandsNamespace
{
namespace Detail
{

/// Whether Pointer is a data member of T; Value is its type.
template <class T, class Pointer> struct IsFieldOf : std::false_type
{
};
template <class T, class V>
struct IsFieldOf<T, V T::*> : std::integral_constant<bool, !std::is_function<V>::value>
{
    using Value = V;
};

/// The call operator of a command struct: T() or T(int signature), and what it returns.
template <class T> struct CommandBody
{
    static constexpr bool takesSignature = !std::is_invocable<T&>::value && std::is_invocable<T&, int>::value;
    static_assert(std::is_invocable<T&>::value || takesSignature,
                  "A command struct has a call operator that takes nothing, or the int index of the "
                  "signature that the call fitted.");
    using Result = std::decay_t<typename std::conditional_t<takesSignature, std::invoke_result<T&, int>,
                                                            std::invoke_result<T&>>::type>;
    static constexpr bool returnsValue = !std::is_void<Result>::value;
    struct NoResult
    {
    };
    using Stored = std::conditional_t<returnsValue, Result, NoResult>;

    static decltype(auto) Call(T& values, int signature)
    {
        if constexpr (takesSignature)
        {
            return values(signature);
        }
        else
        {
            static_cast<void>(signature);
            return values();
        }
    }
};

/// The named values of an input, copied from the Enumerated given to the definition. Copying throws
/// nothing but std::bad_alloc, since definitions are made before main; a name or value given twice is
/// reported, with the library's text, when a command registers the input.
class QDX_API DefinedValues
{
public:
    DefinedValues() = default;
    explicit DefinedValues(const Enumerated& values);

    bool IsGiven() const { return _isGiven; }
    /// Throws std::logic_error when a name or a value was given twice.
    Enumerated Get() const;

private:
    bool _isGiven = false;
    bool _repeated = false;
    EnumInfo _info;
    std::vector<std::pair<std::string, int>> _given;
};

/// Throws std::logic_error "The command NAME returns a value: its definition gives it a text with
/// .Returns(description)." or "The command NAME returns nothing, so its definition gives no .Returns.".
[[noreturn]] QDX_API void ThrowReturnsMismatch(const std::string& commandName, bool returnsValue);

} // namespace Detail
} // namespace QDXCommandsNamespace
