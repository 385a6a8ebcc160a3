// Lint.h - Ambiguous signatures, properties no script can reach, and types no module registers.
#pragma once

#include <string>
#include <vector>

class QDXStrongModule;

namespace QDXHost
{

/// For every extension of the modules: each pair of signatures that some argument list fits both
/// (as (a) and (a, [b]) do, so a call with one argument is rejected as ambiguous), with such a list;
/// and each property that no signature names and that is not optional, which a script can neither set
/// nor read; and each property or return value of a strong type that no module registers. One finding
/// a line; the last line counts them.
class Lint
{
public:
    explicit Lint(const std::vector<const QDXStrongModule*>& modules);

    /// Findings first: a module library that registers no tree, whose modules the host cannot start.
    void AddLibrariesWithoutTree(const std::vector<std::string>& libraries);

    const std::vector<std::wstring>& Findings() const { return _findings; }
    /// The findings and the count line, in UTF-8.
    std::string Report() const;

private:
    std::vector<std::wstring> _findings;
};

} // namespace QDXHost
