// main.cpp - Uses the installed library through its umbrella header.
#include <QDXCommandsInfra.h>

#include <iostream>
#include <string>

// A value type in its short form, from the installed headers alone.
struct Seed
{
    std::wstring kind;
};
QDX_VALUE_TYPE(Seed, "ConsumerSeed", L"A seed.").ReadOnly<&Seed::kind>("kind", L"Its kind.");

int main()
{
    QDXContractSetChecks(true);
    const bool checksOn = QDXContractChecksOn;
    QDXContractSetChecks(false);
    const std::wstring seedDump =
        QDXCommandsNamespace::DefinedStrongType<Seed>::GetInstance().Dump(Seed{L"bean"}, "").GetDumpString();
    if (!checksOn || ConvertFromCharToWString("ok") != L"ok" ||
        seedDump != L"ConsumerSeed:\n  WString kind: bean\n")
    {
        std::cerr << "consumer: the installed library did not answer as expected\n";
        return 1;
    }
    std::cout << "consumer: ok\n";
    return 0;
}
