// IQDXApplicationCoreServices_QDX.h - The service set through which commands talk to the host application.
#pragma once

#include "Color24_QDX.h"
#include "IQDXServiceSet_QDX.h"
#include "Int8_QDX.h"
#include "Nullable_QDX.h"
#include "QDXExport_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"

#include <string>
#include <vector>

/// The host derives from this class and must override the eight protected setters; every other
/// operation has a default. A null Nullable stands for the absence of a value in both directions.
class QDX_API IQDXApplicationCoreServices : public IQDXServiceSet
{
public:
    enum MessageType : int
    {
        Message = 0,
        Warning = 1,
        Error = 2
    };

    using NullableColor24 = QDXCommandsNamespace::Nullable<QDXCommandsNamespace::Color24>;
    using NullableInt8 = QDXCommandsNamespace::Nullable<QDXCommandsNamespace::Int8>;
    using NullableWString = QDXCommandsNamespace::Nullable<std::wstring>;

    IQDXApplicationCoreServices();
    ~IQDXApplicationCoreServices() override;

    /// "IQDXApplicationCoreServices".
    static const std::string& ServiceSetName();
    /// Prints through the application registered under "GetApplicationCollection"; throws
    /// std::runtime_error when no getter, no collection or no application services are found.
    static void PrintMessageHelper(const std::wstring& text, MessageType type);

    /// An empty text or an unknown type prints nothing.
    void PrintMessage(const std::wstring& text, MessageType type);
    void SetTooltip(const std::wstring& text);
    /// One signature of one extension: namespace names then the extension name, the argument strings
    /// of the signature and the extension's description.
    void AddExtensionInfo(const std::vector<std::wstring>& namePath,
                          const std::vector<std::wstring>& arguments, const std::wstring& description);
    /// One enumeration value: its name path and a description.
    void AddObjectInfo(const std::vector<std::wstring>& namePath, const std::wstring& description);
    void Pause(bool pause);

    NullableColor24 GetDefaultFaceColor();
    NullableColor24 GetDefaultEdgeColor();
    NullableColor24 GetDefaultVertexColor();
    NullableColor24 GetDefaultTessEdgeColor();
    void SetDefaultFaceColor(const NullableColor24& color);
    void SetDefaultEdgeColor(const NullableColor24& color);
    void SetDefaultVertexColor(const NullableColor24& color);
    void SetDefaultTessEdgeColor(const NullableColor24& color);

    NullableInt8 GetDefaultFaceAlpha();
    NullableInt8 GetDefaultEdgeAlpha();
    NullableInt8 GetDefaultVertexAlpha();
    void SetDefaultFaceAlpha(const NullableInt8& alpha);
    void SetDefaultEdgeAlpha(const NullableInt8& alpha);
    void SetDefaultVertexAlpha(const NullableInt8& alpha);

    /// The integer selects which background colour is meant.
    NullableColor24 GetBackgroundColor(int which);
    void SetBackgroundColor(const NullableColor24& color, int which);

    NullableWString GetDefaultInputDirectory();
    NullableWString GetDefaultOutputDirectory();
    void SetDefaultInputDirectory(const NullableWString& directory);
    void SetDefaultOutputDirectory(const NullableWString& directory);

protected:
    /// Kept for the host's own use; the library never touches them.
    std::vector<std::wstring> _hostTexts;
    std::wstring _hostText;

private:
    std::string GetServiceSetNameImpl() override;

    /// Does nothing.
    virtual void PrintMessageImpl(const std::wstring& text);
    /// Forwards to PrintMessageImpl.
    virtual void PrintWarningMessageImpl(const std::wstring& text);
    /// Forwards to PrintMessageImpl.
    virtual void PrintErrorMessageImpl(const std::wstring& text);
    virtual void SetTooltipImpl(const std::wstring& text);
    virtual void AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                                      const std::vector<std::wstring>& arguments,
                                      const std::wstring& description);
    virtual void AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                                   const std::wstring& description);
    virtual void PauseImpl(bool pause);

    // The getters throw std::logic_error "<operation> not implemented" unless overridden.
    virtual NullableColor24 GetDefaultFaceColorImpl();
    virtual NullableColor24 GetDefaultEdgeColorImpl();
    virtual NullableColor24 GetDefaultVertexColorImpl();
    virtual NullableColor24 GetDefaultTessEdgeColorImpl();
    virtual NullableInt8 GetDefaultFaceAlphaImpl();
    virtual NullableInt8 GetDefaultEdgeAlphaImpl();
    virtual NullableInt8 GetDefaultVertexAlphaImpl();
    virtual NullableColor24 GetBackgroundColorImpl(int which);
    virtual NullableWString GetDefaultInputDirectoryImpl();
    virtual NullableWString GetDefaultOutputDirectoryImpl();
    virtual void SetDefaultInputDirectoryImpl(const NullableWString& directory);
    virtual void SetDefaultOutputDirectoryImpl(const NullableWString& directory);

protected:
    // Pure, with empty bodies a derived class may call.
    virtual void SetDefaultFaceAlphaImpl(const NullableInt8& alpha) = 0;
    virtual void SetDefaultEdgeAlphaImpl(const NullableInt8& alpha) = 0;
    virtual void SetDefaultVertexAlphaImpl(const NullableInt8& alpha) = 0;
    virtual void SetDefaultFaceColorImpl(const NullableColor24& color) = 0;
    virtual void SetDefaultEdgeColorImpl(const NullableColor24& color) = 0;
    virtual void SetDefaultVertexColorImpl(const NullableColor24& color) = 0;
    virtual void SetDefaultTessEdgeColorImpl(const NullableColor24& color) = 0;
    virtual void SetBackgroundColorImpl(const NullableColor24& color, int which) = 0;
};

extern template QDX_API IQDXApplicationCoreServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXApplicationCoreServices>() const;
