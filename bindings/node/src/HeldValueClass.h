// HeldValueClass.h - The class of the script objects that hold a native value, and their accessors.
#pragma once

#include <node_api.h>

#include <map>

#include <map>
#include <string>
#include <vector>

namespace QDXHost
{
struct BoundExtension;
}

namespace QDXNode
{

/// The class "QDXValue" of one environment, whose toString gives "[TypeName]" and whose
/// [Symbol.dispose]() releases the native value before the collection does. An instance has one
/// enumerable own accessor property per property of its value's strong type, as on Duktape; the getter
/// and setter functions are made once per list of property names and shared by every instance, so an
/// instance costs little more than a plain object.
class HeldValueClass
{
public:
    explicit HeldValueClass(napi_env env);
    ~HeldValueClass();
    HeldValueClass(const HeldValueClass&) = delete;
    HeldValueClass& operator=(const HeldValueClass&) = delete;

    /// A new instance with the accessors of propertyNames; it holds no value yet.
    napi_value NewInstance(const std::vector<std::string>& propertyNames);
    /// The options object of extension: a proxy of a new instance, whose set trap gives every string
    /// key to OptionsObject::Set; it is the proxy that holds the value.
    napi_value NewOptionsInstance(const QDXHost::BoundExtension& extension,
                                  const std::vector<std::string>& propertyNames);

private:
    // The argument of Object.defineProperties for one list of names.
    napi_value Descriptors(const std::vector<std::string>& propertyNames);

    napi_env _env;
    napi_ref _constructor = nullptr;
    napi_ref _defineProperties = nullptr;
    napi_ref _proxy = nullptr;
    // One proxy handler per extension, made at its first createOptions().
    std::map<const QDXHost::BoundExtension*, napi_ref> _optionHandlers;
    // The accessors point to their name in the key, which lives as long as the entry.
    std::map<std::vector<std::string>, napi_ref> _descriptors;
};

} // namespace QDXNode
