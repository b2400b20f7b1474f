/*
 * Runs the command line parser on made-up argument lists and checks the exit code, the options and
 * the printed text it gives back. Every test goes through the helper Parse, which builds an argv,
 * redirects both standard streams while the parser runs and returns the outcome as one value. The
 * tests keep three outcomes apart: no exit code after accepted options, a non-zero code with a
 * message after a refusal, and 0 after a request for help or the version. Most tests loop over a
 * table of cases and label each failure with the arguments that caused it.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tessera::CommandLine;

// One parse of `tessera <arguments>`, with what it printed on the error stream.
struct Parsed {
    // Empty when the arguments were accepted and the run may go on, so an absent code is not the
    // same as 0.
    std::optional<int> ExitCode;
    CommandLine Options;
    // Holds the text of both streams, the error stream's first and then standard output's. A match
    // in it does not tell which of the two carried the text.
    std::string Errors;
};

Parsed Parse(std::initializer_list<std::string> arguments) {
    std::vector<std::string> words{"tessera"};
    words.insert(words.end(), arguments);
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so they are taken only after the list is
    // complete: growing the vector later could move the strings and leave argv dangling.
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    // argv ends with a null pointer, as in a real main. The count passed below is words.size(),
    // which includes the program name but not this entry.
    argv.push_back(nullptr);
    Parsed parsed;
    std::ostringstream errors;
    std::ostringstream output;
    auto* const savedErrors = std::cerr.rdbuf(errors.rdbuf());
    auto* const savedOutput = std::cout.rdbuf(output.rdbuf());
    parsed.ExitCode = CommandLine::Parse(static_cast<int>(words.size()), argv.data(), parsed.Options);
    // Both streams get their own buffers back before the local ones are destroyed; otherwise later
    // output would be written into dead objects.
    std::cerr.rdbuf(savedErrors);
    std::cout.rdbuf(savedOutput);
    parsed.Errors = errors.str() + output.str();
    return parsed;
}

}  // namespace

TEST(CommandLineTests, WholeNumbersAreTakenUpToTheEdgesOfTheirRange) {
    const auto none = Parse({});
    ASSERT_FALSE(none.ExitCode) << none.Errors;
    // An option that was not given stays empty, which keeps a missing seed distinct from the valid
    // seed 0 in the table below.
    EXPECT_FALSE(none.Options.Frames);
    EXPECT_FALSE(none.Options.Seed);

    struct Case {
        std::initializer_list<std::string> Arguments;
        std::optional<long long> Frames;
        std::optional<std::uint64_t> Seed;
    };
    for (const auto& c : {
             // The large values are the upper edges: 2^63 - 1 for frames and 2^64 - 1 for the
             // seed. The lower edges are 1 and 0. Both spellings, a separate word and the equals
             // sign, are covered.
             Case{{"--frames", "1"}, 1, std::nullopt},
             Case{{"--frames=600"}, 600, std::nullopt},
             Case{{"--frames", "9223372036854775807"}, 9223372036854775807LL, std::nullopt},
             Case{{"--seed", "0"}, std::nullopt, 0U},
             Case{{"--seed", "42", "--frames", "3"}, 3, 42U},
             Case{{"--seed", "18446744073709551615"}, std::nullopt, 18446744073709551615ULL},
         }) {
        const auto parsed = Parse(c.Arguments);
        const std::string line = *c.Arguments.begin() + " " + *(c.Arguments.end() - 1);
        // A refused case ends the whole test here, while the EXPECT lines below let the remaining
        // cases run.
        ASSERT_FALSE(parsed.ExitCode) << line << ": " << parsed.Errors;
        EXPECT_EQ(parsed.Options.Frames, c.Frames) << line;
        EXPECT_EQ(parsed.Options.Seed, c.Seed) << line;
        EXPECT_EQ(parsed.Errors, "") << line;
    }
}

TEST(CommandLineTests, OptionsOutOfRangeOrEmptyAreRefusedWithOneClearLine) {
    const std::string frames = "--frames must be a whole number from 1 to 9223372036854775807, got ";
    const std::string seed = "--seed must be a whole number from 0 to 18446744073709551615, got ";
    struct Case {
        std::initializer_list<std::string> Arguments;
        std::string Message;
    };
    // Message is a fragment to be found, so some rows fix only the option's name. The size 0x800
    // reads as width 0 and height 800, below the minimum of 1, and 2027-02-29 has the right form
    // but 2027 is no leap year.
    for (const auto& c : {
             // Several values would pass a careless conversion. Cut to 64 bits,
             // 18446744073709551617 becomes 1 and 18446744073709551616 becomes 0, both within a
             // valid range; reading only the leading digits would turn 2.5 into 2 and 1e3 into 1.
             Case{{"--frames", "0"}, frames + "'0'"},
             Case{{"--frames", "-5"}, frames + "'-5'"},
             Case{{"--frames", "2.5"}, frames + "'2.5'"},
             Case{{"--frames", "1e3"}, frames + "'1e3'"},
             Case{{"--frames", "ten"}, frames + "'ten'"},
             Case{{"--frames", " 5"}, frames + "' 5'"},
             Case{{"--frames", "9223372036854775808"}, frames + "'9223372036854775808'"},
             Case{{"--frames", "18446744073709551617"}, frames + "'18446744073709551617'"},
             Case{{"--seed", "-1"}, seed + "'-1'"},
             Case{{"--seed", "99999999999999999999999"}, seed + "'99999999999999999999999'"},
             Case{{"--seed", "18446744073709551616"}, seed + "'18446744073709551616'"},
             Case{{"--seed", "18446744073709551617"}, seed + "'18446744073709551617'"},
             Case{{"--seed", "0x10"}, seed + "'0x10'"},
             Case{{"--data-dir", ""}, "--data-dir must name a folder"},
             Case{{"--assets", ""}, "--assets must name a folder"},
             Case{{"--screenshot", ""}, "--screenshot must name a file"},
             Case{{"--replay", ""}, "--replay must name a file"},
             Case{{"--replay", "game.rec", "--mode", "stage"}, "--mode excludes --replay"},
             Case{{"--size", "0x800"}, "--size: expected WIDTHxHEIGHT between 1 and 8192, got '0x800'"},
             Case{{"--size", "450x"}, "--size: expected WIDTHxHEIGHT between 1 and 8192, got '450x'"},
             Case{{"--size", "450 x 800"}, "--size: expected WIDTHxHEIGHT between 1 and 8192, got '450 x 800'"},
             Case{{"--size", "8193x800"}, "--size: expected WIDTHxHEIGHT between 1 and 8192, got '8193x800'"},
             Case{{"--log-level", "verbose"}, "--log-level: unknown level 'verbose'"},
             Case{{"--new"}, "--new: only together with --mode"},
             Case{{"--software-renderer", "--gpu-renderer"}, "--software-renderer excludes --gpu-renderer"},
             Case{{"--mode", "arcade"}, "--mode"},
             Case{{"--date", "2027-02-29"}, "--date: expected a day as YYYY-MM-DD from 1970-01-01 to 9999-12-31, got '2027-02-29'"},
             Case{{"--date", "04.01.2027"}, "--date: expected a day as YYYY-MM-DD"},
             Case{{"--date", "1969-12-31"}, "--date: expected a day as YYYY-MM-DD"},
             Case{{"--date", ""}, "--date: expected a day as YYYY-MM-DD"},
             Case{{"--date"}, "--date"},
             Case{{"--language", "Klingon"}, "--language"},
             Case{{"--language", "german"}, "--language"},
             Case{{"--language", "DE"}, "--language"},
             Case{{"--language"}, "--language"},
             Case{{"--frames"}, "--frames"},
             Case{{"--no-such-option"}, "--no-such-option"},
         }) {
        const auto parsed = Parse(c.Arguments);
        // The second word is read only when there is one, since a lone option has nothing behind
        // it. The quotes keep an empty or blank value visible in the failure text.
        const std::string line = *c.Arguments.begin() + (c.Arguments.size() > 1 ? " '" + *(c.Arguments.begin() + 1) + "'" : "");
        // Must stay an ASSERT: the next line dereferences the code, which is undefined for an
        // empty optional.
        ASSERT_TRUE(parsed.ExitCode) << line;
        EXPECT_NE(*parsed.ExitCode, 0) << line;
        EXPECT_NE(parsed.Errors.find(c.Message), std::string::npos) << line << ": " << parsed.Errors;
        // A message a person can read: no range printed as a 300-digit number.
        EXPECT_LT(parsed.Errors.size(), 200U) << line << ": " << parsed.Errors;
    }
}

TEST(CommandLineTests, TheDailyModeAndItsDayAreTaken) {
    const auto today = Parse({"--mode", "Daily"});
    ASSERT_FALSE(today.ExitCode) << today.Errors;
    // The mode is matched without regard to the capital and stored in lower case: Daily comes back
    // as daily.
    EXPECT_EQ(today.Options.Mode, "daily");
    EXPECT_FALSE(today.Options.Date);
    // 2024 is a leap year, so this 29 February is accepted, the counterpart of the refused
    // 2027-02-29.
    const auto pastDay = Parse({"--mode", "daily", "--date", "2024-02-29"});
    ASSERT_FALSE(pastDay.ExitCode) << pastDay.Errors;
    ASSERT_TRUE(pastDay.Options.Date);
    EXPECT_EQ(pastDay.Options.Date->Text(), "2024-02-29");
}

TEST(CommandLineTests, TheRendererIsChosenByTheMachineUnlessForced) {
    struct Case {
        std::initializer_list<std::string> Arguments;
        Engine::RendererChoice Renderer;
    };
    for (const auto& c : {
             Case{{}, Engine::RendererChoice::Automatic},
             Case{{"--software-renderer"}, Engine::RendererChoice::Software},
             Case{{"--gpu-renderer"}, Engine::RendererChoice::Gpu},
         }) {
        const auto parsed = Parse(c.Arguments);
        // The first case has no arguments, so its label cannot come from begin().
        const std::string line = c.Arguments.size() > 0 ? *c.Arguments.begin() : "(none)";
        ASSERT_FALSE(parsed.ExitCode) << line << ": " << parsed.Errors;
        EXPECT_EQ(parsed.Options.Renderer, c.Renderer) << line;
    }
}

TEST(CommandLineTests, ALanguageIsNamedAsTheGameListsIt) {
    EXPECT_EQ(Parse({}).Options.Language, "") << "none asked: the player's choice or the system's";
    // These names must come back unchanged, brackets and capitals included; the refusal table
    // holds the lower-case and abbreviated forms.
    for (const char* name : {"German", "Spanish(LATAM)", "Portuguese(BR)", "ChineseTraditional"}) {
        const auto parsed = Parse({"--language", name});
        ASSERT_FALSE(parsed.ExitCode) << name << ": " << parsed.Errors;
        EXPECT_EQ(parsed.Options.Language, name);
    }
}

TEST(CommandLineTests, HelpAndVersionEndTheRunSuccessfully) {
    const auto help = Parse({"--help"});
    // Help sets an exit code even though nothing went wrong, which is what tells it apart from
    // accepted options.
    ASSERT_TRUE(help.ExitCode);
    EXPECT_EQ(*help.ExitCode, 0);
    EXPECT_NE(help.Errors.find("--frames N"), std::string::npos) << help.Errors;
    const auto version = Parse({"--version"});
    ASSERT_TRUE(version.ExitCode);
    EXPECT_EQ(*version.ExitCode, 0);
    EXPECT_NE(version.Errors.find("tessera "), std::string::npos) << version.Errors;
}
