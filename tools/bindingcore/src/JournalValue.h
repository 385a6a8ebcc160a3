// JournalValue.h - A script value as the journal writes it: literals, arrays, objects, held values.
#pragma once

#include "ScriptValueReader.h"
#include "ScriptValueWriter.h"

#include "WeakValue_QDX.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QDXHost
{

/// A tree of what a script passed or got back. A value of a strong type is kept as the weak value
/// itself, so the journal can refer to it by the variable bound to it, or write its dump.
struct JournalValue
{
    enum class Kind
    {
        Literal, ///< text is the literal
        Array,   ///< members without keys
        Object,  ///< members with keys, in the order given
        Held     ///< a value of a strong type in held
    };

    Kind kind = Kind::Literal;
    std::wstring text = L"undefined";
    std::vector<std::pair<std::wstring, JournalValue>> members;
    std::shared_ptr<WeakValue> held;

    static JournalValue Literal(std::wstring text);
    static JournalValue EmptyObject();
    /// What the script passed, read without running script code.
    static JournalValue Of(const ScriptValueReader& value);
    /// What the script gets for a weak value, as ValueRules::Write makes it.
    static JournalValue Of(const std::shared_ptr<WeakValue>& value, bool absentAsNull);

    /// Whether a held value stands anywhere in the tree.
    bool HoldsAny() const;
    /// The source text; held values as heldText gives them, which throws JournalGap for one it cannot
    /// write.
    std::wstring Source(const std::function<std::wstring(const std::shared_ptr<WeakValue>&)>& heldText) const;
};

/// A value that has no source text, with the reason.
struct JournalGap
{
    std::wstring reason;
};

/// A ScriptValueWriter that keeps what is written as a JournalValue and passes it on to a target.
class JournalRecorder : public ScriptValueWriter
{
public:
    explicit JournalRecorder(ScriptValueWriter* target = nullptr) : _target(target) {}

    /// The value on top; undefined when nothing was written.
    JournalValue Take();

    void Undefined() override;
    void Null() override;
    void Boolean(bool value) override;
    void Integer(int value) override;
    void Number(double value) override;
    void Text(const std::wstring& value) override;
    void Array(std::size_t length) override;
    void SetElement(std::size_t index) override;
    void Wrapped(const std::shared_ptr<WeakValue>& value,
                 const std::vector<std::string>& propertyNames) override;
    void Options(const BoundExtension& extension, const std::shared_ptr<WeakValue>& value,
                 const std::vector<std::string>& propertyNames) override;

private:
    void KeepHeld(const std::shared_ptr<WeakValue>& value);

    ScriptValueWriter* _target;
    std::vector<JournalValue> _stack;
};

} // namespace QDXHost
