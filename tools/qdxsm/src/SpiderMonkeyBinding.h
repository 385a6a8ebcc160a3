// SpiderMonkeyBinding.h - The SpiderMonkey adapter of the binding core: namespace and host functions.
#pragma once

#include "HeldValues.h"
#include "SpiderMonkeyEngine.h"

#include "ScriptEngineAdapter.h"

#include <memory>
#include <vector>

namespace QDXSpiderMonkey
{

/// The functions it defines point to records of the session's namespace model and to the
/// application, so the engine must go before those. One binding per context; it must go before the
/// engine, whose collection then finds no accessor alive.
class SpiderMonkeyBinding final : public QDXHost::ScriptEngineAdapter
{
public:
    explicit SpiderMonkeyBinding(SpiderMonkeyEngine& engine);
    ~SpiderMonkeyBinding() override;

    SpiderMonkeyBinding(const SpiderMonkeyBinding&) = delete;
    SpiderMonkeyBinding& operator=(const SpiderMonkeyBinding&) = delete;

    /// The binding of the context a native function runs in.
    static SpiderMonkeyBinding& Of(JSContext* context);

    void DefineExtension(const QDXHost::BoundExtension& extension) override;
    void DefineHostFunctions(QDXHostKit::ConsoleApplicationServices& application) override;
    bool EvaluateStartupCode(const std::wstring& code, const std::string& name,
                             std::string& failure) override;
    bool MakeObjectsStrict(const std::vector<QDXHost::StrictObject>& objects, std::string& failure) override;
    void VisitGlobal(const std::string& name,
                     const std::function<void(const QDXHost::ScriptValueReader&)>& visit) override;

    HeldValues& Held() { return _held; }
    /// The strict script function that copies the outputs of a plain options object into it.
    JS::HandleObject CopyBack() const { return _copyBack; }

private:
    SpiderMonkeyEngine& _engine;
    HeldValues _held;
    JS::PersistentRootedObject _copyBack;
    std::vector<std::unique_ptr<QDXHost::StrictObject>> _strictObjects; ///< what the proxies' traps point to
};

} // namespace QDXSpiderMonkey
