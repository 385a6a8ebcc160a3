// main.cpp - Uses the installed library through its umbrella header.
#include <QDXCommandsInfra.h>

#include <iostream>

int main()
{
    QDXContractSetChecks(true);
    const bool checksOn = QDXContractChecksOn;
    QDXContractSetChecks(false);
    if (!checksOn || ConvertFromCharToWString("ok") != L"ok")
    {
        std::cerr << "consumer: the installed library did not answer as expected\n";
        return 1;
    }
    std::cout << "consumer: ok\n";
    return 0;
}
