#pragma once

#include <QStringList>

#include <ostream>

// The command-line front end: takes the argument list and two streams.
class TCliApp
{
public:
    TCliApp(std::ostream &out, std::ostream &err);
    // Exit status: 0 ran, 1 the calculation refused the load case, 2 bad usage.
    int Run(const QStringList &arguments);

private:
    std::ostream &FOut;
    std::ostream &FErr;
};
