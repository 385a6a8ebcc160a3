// QDXAppColorDocStartupJSCode_QDX.h - The start-up script that defines the documentation colour scheme.
#pragma once

#include "QDXExport_QDX.h"

#include <string>

/// Script code for the host to evaluate at start-up: the documentation colours under App.Color.Docs,
/// a few plain colours under App.Color, and App.Color.Docs.setColorScheme(scheme, useTransparency)
/// for the schemes "green", "blue", "gold" and "grey". The same text on every call.
QDX_API std::wstring QDXAppColorDocStartupJSCodeString();
