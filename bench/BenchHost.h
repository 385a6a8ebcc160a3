// BenchHost.h - A silent host for the benchmarks: application services that show nothing.
#pragma once

namespace QDXBench
{

/// Registers, once, a "GetApplicationCollection" getter whose application services print nothing, so
/// that command runs take the host's road (getter, collection, service lookup) as they do in an
/// application.
void InstallSilentApplication();

} // namespace QDXBench
