// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// What the start-up and first-report probes share: the clock, starting a run of a program
// and reading what it printed, the figures in its lines, their medians and the machine's load.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline double ProbeNowMs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The middle value; of an even count the mean of the two middle ones; -1 for none.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The number after "name=" in a printed line, -1 where the line has none.
inline double Field(const std::string &line, const char *name)
{
    const std::string key = std::string(name) + "=";
    const size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::atof(line.c_str() + at + key.size());
}

inline double LoadAverage()
{
    double load[1] = {-1};
    getloadavg(load, 1);
    return load[0];
}

// This program's path, and that of a program built beside it.
inline std::string SelfPath()
{
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(n > 0 ? size_t(n) : 0);
    return self;
}

inline std::string SiblingPath(const char *name)
{
    const std::string self = SelfPath();
    return self.substr(0, self.rfind('/') + 1) + name;
}

// Runs `path` with `arguments` to its end and returns its standard output; `startMs`, where
// given, receives the moment just before the fork, so that loading the libraries counts.
inline std::string RunReadingOutput(const std::string &path, const std::vector<std::string> &arguments,
                                    double *startMs = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    if (startMs)
        *startMs = ProbeNowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char *> argv{const_cast<char *>(path.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}
