// SPDX-License-Identifier: MIT
#include "cli/commandLine.h"

#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

namespace {

// Reads a command line into a checked commandCall, carries such a call to another program as plain
// words, and runs the work registered for its command. readCommandLine answers version and help
// requests itself and leaves the rest to readCommand, which parses by the command's table entry.
// An outcome without a call means that nothing is left to run, only a status to exit with.
// handOffArguments and takeHandOff mirror each other and must change together, as both rely on the
// table's order of options.
commandLineOutcome usageError(const commandEntry &command, const std::string &message) {
    std::fprintf(stderr, "p3t %s: %s (see \"p3t %s --help\")\n", command.name, message.c_str(), command.name);
    return {std::nullopt, exitUsage};
}

commandLineOutcome unknownCommand(const char *name) {
    std::fprintf(stderr, "p3t: unknown command \"%s\"; run \"p3t help\"\n", name);
    return {std::nullopt, exitUsage};
}

// The names of the options that `words` give and the command does not know: "--name" or
// "--name=value" is one, "-abc" names three.
std::vector<std::string> unknownOptions(const std::vector<std::string> &words) {
    std::vector<std::string> names;
    for (const std::string &word : words) {
        if (word == "--")
            continue;  // where the options ended
        // "--rate=5" has its '=' at 6, so 4 letters are taken: "rate". Without a '=' the length is
        // huge and substr stops at the end of the word.
        if (word.starts_with("--"))
            names.push_back(word.substr(2, word.find('=') - 2));
        else
            for (char letter : word.substr(1))
                names.emplace_back(1, letter);
    }
    return names;
}

commandLineOutcome readCommand(const commandEntry &command, int argc, char *argv[]) {
    CLI::App app;
    // The help is the table's, and a wrong option is refused before a help is shown.
    app.set_help_flag();
    // Unknown options then stay in remaining() instead of ending the parse, so that one message
    // can name them all.
    app.allow_extras();
    const CLI::Option *help = app.add_flag("-h,--help");
    // Runs parallel to command.options: index i means the same option in both, which the loops
    // below depend on.
    std::vector<const CLI::Option *> options;
    for (const optionEntry &option : command.options) {
        const std::string name = std::string("--") + option.name;
        if (option.value_name)
            // A value missing at the end is refused below; the last value given counts.
            options.push_back(app.add_option(name)->expected(0, 1)->allow_extra_args(false)->multi_option_policy(
                CLI::MultiOptionPolicy::TakeAll));
        else
            options.push_back(app.add_flag(name));
    }
    std::vector<std::string> positional;
    app.add_option("arguments", positional);

    std::vector<std::string> words(argv, argv + argc);
    std::reverse(words.begin(), words.end());  // as CLI11 takes them
    try {
        app.parse(words);
    } catch (const CLI::ParseError &error) {
        return usageError(command, error.what());
    }

    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = std::string("'--") + command.options[i].name + "'";
        // CLI11 records "--rate" with no value after it as an empty value, and a flag as "true".
        const std::vector<std::string> &given = options[i]->results();
        const bool takes_value = command.options[i].value_name;
        // Looks at each value given, not just the last, so "--rate --rate 5" is refused for its
        // first "--rate". A flag written as "--summary=no" holds "no" instead of "true" and is
        // refused too.
        if (std::any_of(given.begin(), given.end(), [takes_value](const std::string &value) {
                return takes_value ? value.empty() : value != "true";
            }))
            return usageError(command, (takes_value ? "Missing value after " : "Unexpected value after ") + name);
    }
    if (const std::vector<std::string> unknown = unknownOptions(app.remaining()); unknown.size() == 1)
        return usageError(command, "Unknown option '" + unknown.front() + "'");
    else if (!unknown.empty()) {
        std::string list;
        for (const std::string &name : unknown)
            list += (list.empty() ? "" : ", ") + name;
        return usageError(command, "Unknown options: " + list);
    }
    // Comes before the arguments are counted, so that "--help" works without them.
    if (help->count() > 0) {
        printOut(commandHelp(command));
        return {std::nullopt, finishOutput(exitOk)};
    }
    if (!command.takes(positional.size())) {
        std::fprintf(stderr, "p3t %s: expects %s (see \"p3t %s --help\")\n", command.name, command.arguments,
                     command.name);
        return {std::nullopt, exitUsage};
    }
    // One slot for each option of the table, in its order: nullopt when not given, "true" for a
    // flag, else the last value, so "--rate 1 --rate 2" leaves "2".
    commandCall call{&command, {}, std::move(positional)};
    for (const CLI::Option *option : options)
        call.options.push_back(
            option->count() == 0
                ? std::nullopt
                : std::optional<std::string>(option->results().empty() ? std::string() : option->results().back()));
    return {std::move(call), exitOk};
}

// The first word of a hand-off, so that an ordinary command line is never taken for one.
constexpr const char *handOffMark = "--checked-by-p3t";

struct registeredWork {
    const char *name;
    commandWork work;
};

// A static inside the function is made on first use. The commandRunner objects of other source
// files may be constructed before this file's own globals, and would otherwise add to a vector
// that does not exist yet.
std::vector<registeredWork> &registry() {
    static std::vector<registeredWork> works;
    return works;
}

}  // namespace

// An option that the table lacks looks the same as one not given. The static `none` keeps the
// returned reference valid in that case.
const std::optional<std::string> &commandCall::value(std::string_view option) const {
    static const std::optional<std::string> none;
    for (std::size_t i = 0; i < entry->options.size() && i < options.size(); ++i)
        if (option == entry->options[i].name)
            return options[i];
    return none;
}

// Among the given options that name a part, the first in the table's order decides, whatever their
// order on the command line; with none, the command's own part counts.
commandPart commandCall::part() const {
    for (std::size_t i = 0; i < entry->options.size() && i < options.size(); ++i)
        if (options[i] && entry->options[i].part)
            return *entry->options[i].part;
    return entry->part;
}

commandLineOutcome readCommandLine(int argc, char *argv[]) {
    if (argc < 2) {
        std::fputs(overview().c_str(), stderr);
        return {std::nullopt, exitUsage};
    }
    const std::string_view first = argv[1];
    if (first == "--version" || first == "-v") {
        printOut("p3t " P3T_VERSION "\n");
        return {};
    }
    if (first == "help" || first == "--help" || first == "-h") {
        if (argc == 2) {
            printOut(overview());
            return {};
        }
        const commandEntry *command = findCommandEntry(argv[2]);
        if (!command)
            return unknownCommand(argv[2]);
        printOut(commandHelp(*command));
        return {};
    }
    const commandEntry *command = findCommandEntry(first);
    if (!command)
        return unknownCommand(argv[1]);
    return readCommand(*command, argc - 2, argv + 2);
}

// The '=' before a given value keeps it apart from "-", which stands for not given: an empty value
// becomes "=" and a value "-" becomes "=-". Options not given and a set flag, as in {nullopt,
// "true"}, become "-" and "=true".
std::vector<std::string> handOffArguments(const commandCall &call) {
    std::vector<std::string> words{handOffMark, call.entry->name};
    for (const std::optional<std::string> &option : call.options)
        words.push_back(option ? "=" + *option : "-");
    words.insert(words.end(), call.arguments.begin(), call.arguments.end());
    return words;
}

std::optional<commandCall> takeHandOff(int argc, char *argv[]) {
    commandCall call;
    call.entry = argc > 2 && argv[1] == std::string_view(handOffMark) ? findCommandEntry(argv[2]) : nullptr;
    // The option words start at 3, one for each option of the table, so a command with 2 options
    // has its first argument at 5 and needs an argc of at least 5.
    const std::size_t first_argument = call.entry ? 3 + call.entry->options.size() : 0;
    bool handed = call.entry && std::size_t(argc) >= first_argument;
    for (std::size_t i = 3; handed && i < first_argument; ++i) {
        const std::string_view word = argv[i];
        if (word == "-")
            call.options.emplace_back();
        else if (word.starts_with('='))
            call.options.emplace_back(word.substr(1));
        else
            handed = false;
    }
    if (handed)
        call.arguments.assign(argv + first_argument, argv + argc);
    // `handed` is false whenever the entry is null, so testing it first keeps the null pointer
    // from being followed. The number of arguments is checked again here, by the same rule as in
    // readCommand.
    if (!handed || !call.entry->takes(call.arguments.size())) {
        complain(argc > 0 ? argv[0] : "p3t", "is a part of p3t that runs only what p3t hands it; run \"p3t help\"");
        return std::nullopt;
    }
    return call;
}

// Meant for objects at namespace scope, whose construction registers the work before runCall looks
// for it. The name is kept as a pointer, so it must outlive the registry, as a string literal
// does.
commandRunner::commandRunner(const char *name, commandWork work) { registry().push_back({name, work}); }

// Names are compared as text and the first match runs, so a second work registered under the same
// name would never be reached. The work's status passes through finishOutput before it is
// returned.
int runCall(const commandCall &call) {
    for (const registeredWork &registered : registry())
        if (std::string_view(registered.name) == call.entry->name)
            return finishOutput(registered.work(call));
    complain(call.entry->name, "is no command of this part of p3t");
    return exitFailure;
}
