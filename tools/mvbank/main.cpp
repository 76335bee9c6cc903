// mvbank: writes the factory bank from its preset table.
//
//   mvbank TABLE.json BANK.mvd           write the bank
//   mvbank --check TABLE.json BANK.mvd   exit 1 unless BANK.mvd is what TABLE.json gives
//
// Exit status: 0 done, 1 a check that failed or a file that could not be read
// or written, 2 a usage error or a table that is not valid.
#include <cstdio>
#include <cstdlib>

#include "mvFactoryBank.h"

namespace
{
    int usage()
    {
        std::fprintf (stderr, "usage: mvbank [--check] TABLE.json BANK.mvd\n");
        return 2;
    }
}

int main (int argc, char** argv)
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const bool check = args[0] == "--check";
    if (check)
        args.remove (0);
    if (args.size() != 2)
        return usage();

    // The processor looks for an installed bank when it is made; none is wanted here.
    setenv ("XDG_DATA_HOME", "/nonexistent/mvbank", 1);

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto tableFile = cwd.getChildFile (args[0]);
    const auto bankFile = cwd.getChildFile (args[1]);

    if (! tableFile.existsAsFile())
    {
        std::fprintf (stderr, "mvbank: cannot read %s\n", tableFile.getFullPathName().toRawUTF8());
        return 1;
    }

    juce::MemoryBlock bank;
    if (auto error = mvFactoryBank::buildBank (tableFile.loadFileAsString(), bank); error.isNotEmpty())
    {
        std::fprintf (stderr, "mvbank: %s: %s\n", tableFile.getFullPathName().toRawUTF8(), error.toRawUTF8());
        return 2;
    }

    if (check)
    {
        juce::MemoryBlock existing;
        if (! bankFile.loadFileAsData (existing) || existing != bank)
        {
            std::fprintf (stderr, "mvbank: %s is not the bank of %s; run the factory-bank target\n",
                          bankFile.getFullPathName().toRawUTF8(), tableFile.getFullPathName().toRawUTF8());
            return 1;
        }
        return 0;
    }

    // Through a temporary file, so that a failed write leaves no partial bank.
    juce::TemporaryFile temp (bankFile);
    if (! temp.getFile().replaceWithData (bank.getData(), bank.getSize()) || ! temp.overwriteTargetFileWithTemporary())
    {
        std::fprintf (stderr, "mvbank: cannot write %s\n", bankFile.getFullPathName().toRawUTF8());
        return 1;
    }

    std::printf ("%s: %d bytes\n", bankFile.getFullPathName().toRawUTF8(), (int) bank.getSize());
    return 0;
}
