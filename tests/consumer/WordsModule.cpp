// WordsModule.cpp - The module tree "Words" (script namespace Words), registered with the host.
#include "RepeatCommand.h"

#include <ModuleTrees.h>
#include <QDXStrongModule_QDX.h>

namespace
{

std::shared_ptr<CommandBase> CreateRepeat()
{
    return std::make_shared<RepeatCommand>();
}

void InitializeWords(QDXStrongModule& module)
{
    module.Register(RepeatCommand(), &CreateRepeat);
}

std::shared_ptr<QDXStrongModule> CreateWordsModule()
{
    return std::make_shared<QDXStrongModule>("Words", L"Commands on words.", "Words", &InitializeWords,
                                             nullptr);
}

} // namespace

QDXHOST_MODULE_TREE(CreateWordsModule)
