/*
 * Reads commands one a line, carries them out on the driver and writes a line of JSON for each.
 * RunScript splits a line into Words; RunCommand looks the first word up in Commands and calls
 * that row's function, which may add results to the answer. A failure travels as an exception as
 * far as RunCommand, which turns it into an answer with ok false, and RunScript then decides
 * whether to go on.
 */
#include "App/Playtest/Script.h"

#include "Engine/UI/Text.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace
{

using Answer = nlohmann::ordered_json;

/// A day of game time; more is a slip of the pen.
constexpr float LongestWait = 86'400;

/// The words of a command; double quotes hold a text together.
class Words
{
public:
    explicit Words(const std::string& line)
    {
        std::istringstream stream(line);
        // The line until "Level 2" 5 gives three words: until, Level 2 and 5.
        for (std::string word; stream >> std::quoted(word);)
            _words.push_back(word);
    }

    size_t Count() const { return _words.size(); }
    const std::string& operator[](size_t index) const { return _words.at(index); }

    float Number(size_t index) const
    {
        std::istringstream stream(_words.at(index));
        float number = 0;
        // The whole word has to be a number: 2s leaves the s unread, so the stream is not at its
        // end.
        if (!(stream >> number) || !stream.eof())
            throw DriverError(fmt::format("'{}' is no number", _words.at(index)));
        return number;
    }

    float Seconds(size_t index) const
    {
        const float seconds = Number(index);
        // The limit also keeps the count of frames well inside an int: 86'400 * 60 is 5'184'000.
        if (seconds < 0 || seconds > LongestWait)
            throw DriverError(fmt::format("a time is from 0 to {} seconds", LongestWait));
        return seconds;
    }

    Vector2 Point() const { return {Number(1), Number(2)}; }

private:
    std::vector<std::string> _words;
};

/// Keeps a float's noise out of the answer: 0.4, not 0.4000000059604645.
double Tidy(float number)
{
    // 0.4000000059604645 times a million rounds to 400000, and that over a million is 0.4.
    return std::round(double{number} * 1e6) / 1e6;
}

Answer DescribeObject(const Driver& driver, const GameObject& object)
{
    const Vector3 position = object.GetTransform().Position();
    // The keys keep this order. The screen key stays null for what has no point there, so a reader
    // finds it either way, while text is added for labels alone.
    Answer answer{{"path", object.Path()},
                  {"active", object.IsActiveInHierarchy()},
                  {"position", {Tidy(position.x), Tidy(position.y), Tidy(position.z)}},
                  {"screen", nullptr},
                  {"components", Answer::array()}};
    if (const std::optional<Vector2> point = driver.ScreenPoint(object))
        answer["screen"] = {Tidy(point->x), Tidy(point->y)};
    for (const auto& component : object.Components())
        answer["components"].push_back(component->GetTypeInfo().name);
    if (const auto* label = object.GetComponent<Text>())
        answer["text"] = label->PlainText();
    return answer;
}

void AnswerObjects(Driver& driver, const Words& words, Answer& answer)
{
    // ordered_json keeps its keys in a vector, so adding another key to answer could leave this
    // reference dangling while the loop fills it.
    Answer& objects = answer["objects"] = Answer::array();
    for (const GameObject* object : driver.Objects(words.Count() > 1 ? words[1] : ""))
        objects.push_back(DescribeObject(driver, *object));
}

void AnswerState(Driver& driver, const Words&, Answer& answer)
{
    const RunState state = driver.State();
    answer.update({{"frame", state.frame},
                   {"scenes", state.scenes},
                   {"timeScale", Tidy(state.timeScale)},
                   {"fixedStep", Tidy(state.fixedStep)},
                   {"liveObjects", state.liveObjects},
                   {"liveTasks", state.liveTasks},
                   {"exceptions", state.exceptions}});
}

void AnswerShot(Driver& driver, const Words& words, Answer& answer)
{
    const FrameStats stats = driver.Shot(words[1]);
    answer.update({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}});
}

void AnswerUntil(Driver& driver, const Words& words, Answer&)
{
    driver.Until(words[1], words.Count() > 2 ? words.Seconds(2) : Driver::DefaultPatience);
}

struct Command
{
    /// The name, then a word for each argument; one in brackets may be left out.
    std::string_view usage;
    void (*run)(Driver&, const Words&, Answer&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

    bool Takes(size_t arguments) const
    {
        // Each space in the usage stands for one argument: press X Y takes exactly two, and until
        // "TEXT" [SECONDS] takes two, or one because it ends in a bracket. So an argument's word
        // in a usage must not contain a space.
        const auto most = static_cast<size_t>(std::ranges::count(usage, ' '));
        return arguments == most || (arguments + 1 == most && usage.ends_with(']'));
    }
};

// The size must match the rows: a spare element would have an empty name and a null function. The
// footer in RunWithPlaytestFlags lists the same commands by hand.
constexpr std::array<Command, 12> Commands{{
    {"wait SECONDS", [](Driver& driver, const Words& words, Answer&) { driver.Wait(words.Seconds(1)); }},
    {"press X Y", [](Driver& driver, const Words& words, Answer&) { driver.Press(words.Point()); }},
    {"drag X Y", [](Driver& driver, const Words& words, Answer&) { driver.Drag(words.Point()); }},
    {"release", [](Driver& driver, const Words&, Answer&) { driver.Release(); }},
    {"tap X Y", [](Driver& driver, const Words& words, Answer&) { driver.Tap(words.Point()); }},
    {"click \"NAME\"", [](Driver& driver, const Words& words, Answer&) { driver.Click(words[1]); }},
    {"until \"TEXT\" [SECONDS]", AnswerUntil},
    {"objects [CLASS]", AnswerObjects},
    {"state", AnswerState},
    {"shot FILE.png", AnswerShot},
    {"background", [](Driver& driver, const Words&, Answer&) { driver.Background(); }},
    {"foreground", [](Driver& driver, const Words&, Answer&) { driver.Foreground(); }},
}};

Answer RunCommand(Driver& driver, const Words& words)
{
    try
    {
        // Needs at least one word, which RunScript sees to by skipping empty lines.
        const auto* command = std::ranges::find(Commands, words[0], &Command::Name);
        if (command == Commands.end())
            throw DriverError(fmt::format("unknown command '{}'", words[0]));
        if (!command->Takes(words.Count() - 1))
            throw DriverError(fmt::format("usage: {}", command->usage));
        // If the command throws, what it has put in here is dropped and the handler builds a new
        // answer.
        Answer answer{{"ok", true}};
        command->run(driver, words, answer);
        return answer;
    }
    catch (const std::exception& error)
    {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers, OnFailure onFailure)
{
    for (std::string line; std::getline(commands, line);)
    {
        const Words words(line);
        if (words.Count() == 0 || words[0].starts_with('#'))
            continue;
        const Answer answer = RunCommand(driver, words);
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. The flush
        // lets a program at the other end of a pipe read this answer before it sends its next
        // command.
        answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << '\n' << std::flush;
        // With GoOn, a failed command ends the script only when the game has quit.
        if (answer["ok"] == false && (onFailure == OnFailure::Stop || Application::Current().ExitCode()))
            return false;
    }
    return true;
}
