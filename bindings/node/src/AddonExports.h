// AddonExports.h - What the addon exports besides the namespace: what qdxnode.js and tests ask of it.
#pragma once

#include <node_api.h>

namespace QDXNode
{

/// liveHeldValues(); list(); helpText(name); isExtension(name); wikiPages() as [[fileName, text]...];
/// declarations(); lint() as
/// {report, findings}; sourceProblem(buffer, fileName), empty for UTF-8 source; systemErrorText(errno);
/// journalStart(path), journalStop(); startTimeLimit(seconds, text) and timeLimitOver() for --timeout.
struct AddonExports
{
    static void Define(napi_env env, napi_value exports);
};

} // namespace QDXNode
