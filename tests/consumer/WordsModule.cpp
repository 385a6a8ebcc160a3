// WordsModule.cpp - The module tree "Words" (script namespace Words), registered with the host.
#include <ModuleTrees.h>
#include <QDXCommandsInfra.h>

#include <stdexcept>
#include <string>

namespace
{

// Words.repeat: the values of a call, and its call operator, which is the command's body.
struct Repeat
{
    std::wstring text;
    int count = 0;
    std::wstring separator;
    std::wstring operator()() const
    {
        if (count < 0)
        {
            throw std::invalid_argument("The count must not be negative."); // the script gets an Error
        }
        std::wstring result;
        for (int i = 0; i < count; ++i)
        {
            result += (i == 0 ? L"" : separator) + text;
        }
        return result;
    }
};

} // namespace

// The command: its name and text, each value with its name and text, and the text of its result. The
// inputs in their order are its signature: Words.repeat('ab', 3).
QDX_COMMAND(Repeat, "repeat", L"Repeats a text.")
    .Input<&Repeat::text>("text", L"The text to repeat.")
    .Input<&Repeat::count>("count", L"How often the text is repeated.")
    .Option<&Repeat::separator>("separator", L"The text between two repetitions.")
    .Returns(L"The repeated text.");

namespace
{

// The initialisation function, void (*)(QDXStrongModule&): it runs when the host initialises the
// module, and registers what the module publishes (commands, strong types, sub-modules).
void InitializeWords(QDXStrongModule& module)
{
    QDXCommandsNamespace::RegisterCommands<Repeat>(module);
}

// The factory, std::shared_ptr<QDXStrongModule> (*)(): the host calls it on every run, initialises the
// module it returns, owns it for the run and destroys it at the end.
std::shared_ptr<QDXStrongModule> CreateWordsModule()
{
    return std::make_shared<QDXStrongModule>("Words", L"Commands on words.", "Words", &InitializeWords,
                                             nullptr);
}

} // namespace

QDXHOST_MODULE_TREE(CreateWordsModule)
