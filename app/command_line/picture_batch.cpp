// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/picture_batch.h"

#include "command_line/command_line_output.h"
#include "command_line/job_list.h"
#include "command_line/picture_making.h"
#include "command_line/picture_options.h"

#include "files/file_replacement.h"
#include "files/shown_names.h"
#include "formats/picture_formats.h"

#include "plot/format_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace {

constexpr std::string_view endOfOptions = "--";
constexpr int mostJobs = 1024;
// Far more lines than anyone makes pictures of: a stream without end must
// not take the machine's memory.
constexpr std::size_t largestList = std::size_t{64} << 20;
// The options of the run itself, which no picture's line may give.
constexpr std::string_view runOptions[] = {"output", "input", "batch", "jobs", "count", "points"};

// An option and its value as given, for every picture.
struct SharedOption {
    std::string name;
    std::vector<std::string> arguments;
};

struct BatchCommand {
    std::string folder;
    std::vector<std::string> inputs;
    std::optional<std::string> list; // "-" for standard input
    int jobs = 0; // 0: one for each core
    std::vector<SharedOption> shared;
    // The pictures' format where --input names them: --format's, or PNG.
    const PictureFormat *inputFormat = &pictureFormats().front();
    std::string usageError;
};

// The long option's name an argument gives ("--name" or "--name=value"), or
// "output" for -o; empty for anything else.
std::string optionNameOf(std::string_view argument)
{
    if (argument.starts_with("-o"))
        return "output";
    if (argument.size() < 3 || !argument.starts_with("--"))
        return {};
    const std::string_view body = argument.substr(2);
    return std::string(body.substr(0, body.find('=')));
}

bool isRunOption(std::string_view name)
{
    return std::find(std::begin(runOptions), std::end(runOptions), name) != std::end(runOptions);
}

// Whether an argument where a value is due shows it left out.
bool leavesTheValueOut(std::string_view argument)
{
    const std::string name = optionNameOf(argument);
    return argument == endOfOptions || pictureOptionTakesNext(argument).has_value() ||
           (isRunOption(name) && argument.find('=') == std::string_view::npos && argument.size() == name.size() + 2);
}

std::optional<int> jobsOf(std::string_view text)
{
    if (text.empty() || text.size() > 4 || text.front() == '0')
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= mostJobs ? std::optional(value) : std::nullopt;
}

BatchCommand failed(std::string why)
{
    BatchCommand command;
    command.usageError = std::move(why);
    return command;
}

BatchCommand parseBatchCommand(const std::vector<std::string> &arguments)
{
    BatchCommand command;
    bool folderGiven = false, jobsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == endOfOptions) {
            if (i + 1 < arguments.size())
                return failed("unexpected argument '" + arguments[i + 1] + "'");
            break;
        }
        const std::string name = optionNameOf(argument);
        if (name == "output" || name == "input" || name == "batch" || name == "jobs") {
            std::optional<std::string> value;
            if (argument.starts_with("-o") && !argument.starts_with("--")) {
                if (argument.size() > 2)
                    value = argument.substr(2);
            } else if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
                value = argument.substr(equals + 1);
            }
            if (!value) {
                if (i + 1 >= arguments.size() || leavesTheValueOut(arguments[i + 1]))
                    return failed("option --" + name + " needs a value");
                value = arguments[++i];
            }
            if (name == "input") {
                if (value->empty())
                    return failed("option --input needs a file name");
                command.inputs.push_back(*value);
                continue;
            }
            const bool twice = name == "output" ? folderGiven : name == "batch" ? command.list.has_value() : jobsGiven;
            if (twice)
                return failed("option --" + name + " given twice");
            if (name == "output") {
                command.folder = *value;
                folderGiven = true;
            } else if (name == "batch") {
                if (value->empty())
                    return failed("option --batch needs a file name, or - for standard input");
                command.list = *value;
            } else {
                const auto jobs = jobsOf(*value);
                if (!jobs)
                    return failed("jobs '" + *value + "' is not a number from 1 to " + std::to_string(mostJobs));
                command.jobs = *jobs;
                jobsGiven = true;
            }
            continue;
        }
        if (name == "count" || name == "points")
            return failed("option --" + name +
                          " is for one picture: many take theirs from their --input files or their lines of --batch");
        const std::optional<bool> takesNext = pictureOptionTakesNext(argument);
        if (!takesNext) {
            if (argument.size() > 1 && argument[0] == '-')
                return failed("unknown option '" + argument + "'");
            return failed("unexpected argument '" + argument + "'");
        }
        SharedOption option{name, {argument}};
        if (*takesNext) {
            if (i + 1 >= arguments.size() || leavesTheValueOut(arguments[i + 1]))
                return failed("option --" + name + " needs a value");
            option.arguments.push_back(arguments[++i]);
        }
        command.shared.push_back(std::move(option));
    }
    if (!folderGiven || command.folder.empty())
        return failed("many pictures need --output FOLDER (or -o FOLDER)");
    if (command.folder == "-")
        return failed("many pictures cannot go to standard output: name a folder with -o");
    if (command.inputs.empty() && !command.list)
        return failed("many pictures need --batch FILE (- for standard input) or --input FILE for each");
    // The options every picture takes, checked once for all of them.
    std::vector<std::string> trial{"-o", "picture.png"};
    for (const SharedOption &option : command.shared)
        trial.insert(trial.end(), option.arguments.begin(), option.arguments.end());
    const std::optional<PictureCommand> checked = parsePictureCommand(trial);
    if (checked && !checked->usageError.empty())
        return failed(checked->usageError);
    if (checked)
        command.inputFormat = checked->options.format;
    return command;
}

// One picture to make: its options, or why its line is not a valid one.
struct Job {
    QString name; // as its messages name it
    PictureOptions options;
    QString failure;
};

// The picture's own command line: its name, its own options, then the shared
// ones it does not give itself.
std::vector<std::string> jobArguments(const std::string &output, const std::vector<std::string> &own,
                                      const std::vector<SharedOption> &shared)
{
    std::vector<std::string> arguments{"-o", output};
    arguments.insert(arguments.end(), own.begin(), own.end());
    for (const SharedOption &option : shared) {
        const bool givenHere = std::any_of(own.begin(), own.end(),
                                           [&](const std::string &argument) { return optionNameOf(argument) == option.name; });
        if (!givenHere)
            arguments.insert(arguments.end(), option.arguments.begin(), option.arguments.end());
    }
    return arguments;
}

Job jobOf(const QString &name, const std::vector<std::string> &arguments)
{
    Job job{name, {}, {}};
    const std::optional<PictureCommand> command = parsePictureCommand(arguments);
    if (!command)
        job.failure = QStringLiteral("it names no picture");
    else if (!command->usageError.empty())
        job.failure = QString::fromStdString(command->usageError);
    else
        job.options = command->options;
    return job;
}

std::string folderPath(const BatchCommand &command, const std::string &name)
{
    // A name of the list's own folder, or one outside it, is the list's choice.
    if (QDir::isAbsolutePath(pathOf(name)))
        return name;
    std::string path = command.folder;
    if (!path.ends_with('/') && !path.ends_with('\\'))
        path += '/';
    return path + name;
}

Job inputJob(const BatchCommand &command, const std::string &input)
{
    const QString stem = QFileInfo(pathOf(input)).completeBaseName();
    const std::string output = folderPath(command, stem.toStdString() + std::string(command.inputFormat->suffix));
    return jobOf(shownFileName(pathOf(input)), jobArguments(output, {"--input", input}, command.shared));
}

Job lineJob(const BatchCommand &command, const QString &listName, const JobLine &line)
{
    const QString name = listName + QLatin1Char(':') + QString::number(line.number);
    if (!line.error.empty())
        return {name, {}, QString::fromStdString(line.error)};
    if (line.words.size() < 3)
        return {name, {}, QStringLiteral("a line needs the picture's name, its count and its coordinates")};
    if (line.words[0].empty())
        return {name, {}, QStringLiteral("the picture's name is empty")};
    const std::vector<std::string> own(line.words.begin() + 3, line.words.end());
    for (const std::string &argument : own) {
        const std::string option = optionNameOf(argument);
        if (isRunOption(option))
            return {name, {},
                    QStringLiteral("option --%1 is not for a line: the name, count and coordinates come first")
                        .arg(QString::fromStdString(option))};
    }
    Job job = jobOf(name, jobArguments(folderPath(command, line.words[0]), own, command.shared));
    // Taken as they stand, never as options: "-" is a text, not standard input.
    job.options.countText = line.words[1];
    job.options.pointsText = line.words[2];
    job.options.pointsFromStandardInput = false;
    return job;
}

// The whole list, or why it cannot be read: a file, standard input, or a
// pipe as a shell's <(...) names one, read to its end.
std::optional<std::string> readList(const std::string &name, QString &why)
{
    QFile list;
    const bool opened = name == "-" ? list.open(stdin, QIODevice::ReadOnly)
                                    : (list.setFileName(pathOf(name)), list.open(QIODevice::ReadOnly));
    if (!opened) {
        why = list.errorString();
        return std::nullopt;
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const qint64 got = list.read(chunk, sizeof chunk);
        if (got < 0) {
            why = list.errorString();
            return std::nullopt;
        }
        // Reads wait for the data; none is the end.
        if (got == 0)
            break;
        text.append(chunk, std::size_t(got));
        if (text.size() > largestList) {
            why = QStringLiteral("it holds more than %1 MiB").arg(largestList >> 20);
            return std::nullopt;
        }
    }
    return text;
}

struct Result {
    // Why the picture failed, a whole message after its name; empty when it
    // was written.
    QString failure;
};

// Makes the picture and writes its file, unless the run is stopping by then.
Result makeJob(const Job &job, QRgb background, const std::atomic<bool> &stopping)
{
    Result result;
    MadePicture made;
    try {
        if (!job.failure.isEmpty()) {
            result.failure = job.failure;
            return result;
        }
        if (const std::string tooLarge = pixelLimitError(job.options); !tooLarge.empty()) {
            result.failure = QString::fromStdString(tooLarge);
            return result;
        }
        QString why;
        const std::optional<PictureInputs> inputs = readPictureInputs(job.options, why);
        if (!inputs) {
            result.failure = why;
            return result;
        }
        made = makePictureBytes(job.options, *inputs, background);
        if (!made.usageError.empty()) {
            result.failure = QString::fromStdString(made.usageError);
            return result;
        }
    } catch (const std::exception &error) {
        result.failure = QString::fromLocal8Bit(error.what());
        return result;
    }
    if (!made.failure.isEmpty() && !made.encodingFailed) {
        result.failure = made.failure;
        return result;
    }
    if (stopping)
        return result;
    const QString path = pathOf(job.options.output);
    QString why = made.failure;
    if (why.isEmpty())
        why = replaceFileContents(path, made.bytes);
    if (!why.isEmpty())
        result.failure = aboutFile(QStringLiteral("the picture could not be saved to"), path, why);
    else if (made.drawnPartly)
        result.failure = *made.drawnPartly;
    return result;
}

// The termination signals, held back from every thread while the pictures
// are made and taken by the main thread between them: the files under way
// are finished (each whole, or not there), no other is begun, and then the
// signal ends the run as it ends any command.
class TerminationSignals {
public:
#ifndef _WIN32
    TerminationSignals()
    {
        sigemptyset(&caught_);
        // The command line's own: a closed pipe and a timer (timeout -s
        // ALRM) end it too; one its starter ignores is never pending.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM})
            sigaddset(&caught_, signal);
        pthread_sigmask(SIG_BLOCK, &caught_, &before_);
    }
    ~TerminationSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;
    // The signal that came, if one did; never waits.
    int arrived()
    {
        if (!signal_) {
            const timespec now{0, 0};
            const int signal = sigtimedwait(&caught_, nullptr, &now);
            if (signal > 0)
                signal_ = signal;
        }
        return signal_;
    }
    // Ends the run by the signal that came, with its own exit status.
    [[noreturn]] void endByIt()
    {
        std::signal(signal_, SIG_DFL);
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
        std::raise(signal_);
        std::_Exit(128 + signal_);
    }

private:
    sigset_t caught_, before_;
    int signal_ = 0;
#else
    // Windows' console ends the program as it ends any; a file is replaced
    // in one step there.
    int arrived() { return 0; }
    [[noreturn]] void endByIt() { std::_Exit(1); }
#endif
};

// "[#######.......] 7/15" on standard error, over the one before.
class Progress {
public:
    Progress(std::size_t total) : total_(total), shown_(standardErrorIsATerminal() && total > 0) {}

    void step()
    {
        ++done_;
        draw();
    }
    // A line of its own, the bar drawn again under it.
    void say(const QString &line)
    {
        if (shown_ && drawn_) {
            // The bar's width of spaces between two returns, made whole: GCC 12 at
            // -O2 takes the sum of such strings for an overlapping copy.
            std::string blank(width_ + 2, ' ');
            blank.front() = '\r';
            blank.back() = '\r';
            std::fputs(blank.c_str(), stderr);
        }
        printError(line);
        draw();
    }
    void finish()
    {
        if (shown_ && drawn_)
            std::fputs("\n", stderr);
        std::fflush(stderr);
    }

private:
    void draw()
    {
        if (!shown_)
            return;
        constexpr std::size_t barLength = 30;
        const std::size_t filled = done_ * barLength / total_;
        std::string bar = "\r[";
        bar.append(filled, '#');
        bar.append(barLength - filled, '.');
        bar.append("] ");
        bar.append(std::to_string(done_));
        bar.append("/");
        bar.append(std::to_string(total_));
        width_ = bar.size();
        std::fputs(bar.c_str(), stderr);
        std::fflush(stderr);
        drawn_ = true;
    }

    std::size_t total_, done_ = 0, width_ = 0;
    bool shown_, drawn_ = false;
};

} // namespace

bool isBatchCommand(const std::vector<std::string> &arguments)
{
    int inputs = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == endOfOptions)
            break;
        const std::string name = optionNameOf(argument);
        if (name == "batch" || name == "jobs")
            return true;
        inputs += name == "input";
        // A value that looks like an option is a value ("-o --batch").
        if (pictureOptionTakesNext(argument).value_or(false))
            ++i;
    }
    return inputs > 1;
}

int runPictureBatch(const std::vector<std::string> &arguments)
{
    const BatchCommand command = parseBatchCommand(arguments);
    if (!command.usageError.empty()) {
        printUsageError(command.usageError);
        return 2;
    }
    // Read before Qt starts, as the window's run reads them; read only from
    // here on, by every thread.
    Unit1::DefaultFormatSettings = Unit1::readLocaleFormatSettings();

    const QString folder = pathOf(command.folder);
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
        printError(QStringLiteral("spline: \"%1\" is not a folder.").arg(shownFileName(folder)));
        return 1;
    }
    if (!QDir().mkpath(folder)) {
        printError(QStringLiteral("spline: the folder \"%1\" could not be made.").arg(shownFileName(folder)));
        return 1;
    }

    std::vector<Job> jobs;
    for (const std::string &input : command.inputs)
        jobs.push_back(inputJob(command, input));
    if (command.list) {
        const QString listName =
            *command.list == "-" ? QStringLiteral("standard input") : shownFileName(pathOf(*command.list));
        QString why;
        const std::optional<std::string> list = readList(*command.list, why);
        if (!list) {
            printError(QStringLiteral("spline: the list \"%1\" could not be read: %2").arg(listName, withFullStop(why)));
            return 1;
        }
        for (const JobLine &line : jobLines(*list))
            jobs.push_back(lineJob(command, listName, line));
    }
    // Two pictures of one name: the second would replace the first; one in
    // the place of a file the run reads would replace a curve it is made of.
    const auto placeOf = [](const std::string &name) {
        return QDir::cleanPath(QFileInfo(pathOf(name)).absoluteFilePath());
    };
    std::map<QString, QString> read, written;
    for (const std::string &input : command.inputs)
        read.emplace(placeOf(input), shownFileName(pathOf(input)));
    for (Job &job : jobs) {
        if (!job.failure.isEmpty())
            continue;
        const QString path = placeOf(job.options.output);
        if (const auto input = read.find(path); input != read.end()) {
            job.failure = QStringLiteral("its picture would replace \"%1\", which this run reads").arg(input->second);
            continue;
        }
        const auto [at, added] = written.emplace(path, job.name);
        if (!added)
            job.failure = QStringLiteral("%1 writes \"%2\" too").arg(at->second, shownFileName(path));
    }

    OffscreenApplication application;
    const QRgb background = application.background();
    const std::size_t count = jobs.size();
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t threads = std::min<std::size_t>(std::size_t(command.jobs ? command.jobs : cores), count);
    // Pictures done wait to be told in order, a few for each thread: memory
    // for them stays bounded however long the list.
    const std::size_t window = 2 * std::max<std::size_t>(threads, 1);
    TerminationSignals terminations;
    std::atomic<bool> stopping{false};
    std::mutex lock;
    std::condition_variable madeOne, roomForOne;
    std::vector<std::optional<Result>> results(count);
    std::size_t next = 0, taken = 0;
    const auto work = [&] {
        for (;;) {
            std::unique_lock held(lock);
            roomForOne.wait(held, [&] { return stopping || next >= count || next < taken + window; });
            if (stopping || next >= count)
                return;
            const std::size_t job = next++;
            held.unlock();
            Result result = makeJob(jobs[job], background, stopping);
            held.lock();
            results[job] = std::move(result);
            madeOne.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // as many as the system gives
        }
    }
    const auto stop = [&] {
        {
            const std::lock_guard held(lock);
            stopping = true;
        }
        roomForOne.notify_all();
        for (std::thread &worker : workers)
            worker.join();
        terminations.endByIt();
    };

    Progress progress(count);
    bool anyFailed = false;
    for (std::size_t j = 0; j < count; ++j) {
        if (terminations.arrived())
            stop();
        Result result;
        if (workers.empty()) {
            result = makeJob(jobs[j], background, stopping);
        } else {
            std::unique_lock held(lock);
            // A signal is looked for while waiting, a moment late at most.
            while (!madeOne.wait_for(held, std::chrono::milliseconds(20), [&] { return results[j].has_value(); })) {
                if (terminations.arrived()) {
                    held.unlock();
                    stop();
                }
            }
            result = std::move(*results[j]);
            results[j].reset();
            taken = j + 1;
            roomForOne.notify_all();
        }
        if (!result.failure.isEmpty()) {
            anyFailed = true;
            progress.say(QStringLiteral("spline: %1: %2").arg(jobs[j].name, result.failure));
        }
        progress.step();
    }
    for (std::thread &worker : workers)
        worker.join();
    progress.finish();
    return anyFailed ? 1 : 0;
}
