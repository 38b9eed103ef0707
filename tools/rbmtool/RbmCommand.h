#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <vector>

class TRbmContext;

// An option of a command as its help, the overview and the shell's completion know it.
struct TRbmOption
{
    QStringList Names; // without dashes, the short name first: {"o", "output"}
    QString Help;
    QString ValueName; // empty for an option that takes no value

    QCommandLineOption ToQt() const;
};

// An operand as the list in the command's help shows it.
struct TRbmOperand
{
    QString Name;
    QString Help;
};

// One command of rbmtool: everything the help, the dispatch and the manual page's check need.
// The table of them (RbmCommands.h) is the one place that lists the commands.
struct TRbmCommand
{
    QString Name;
    QString Summary;     // one line of the overview
    QStringList Forms;   // the ways to call it, after "rbmtool ", for the overview and the manual
    QString Usage;       // the usage line of its help, after "rbmtool [options] "
    QString Description; // its help, between the usage line and the list of options
    std::vector<TRbmOption> Options;
    std::vector<TRbmOperand> Operands;
    // Runs the command on what the parser took from the line; operands follow the command word.
    // Returns the exit code.
    int (*Run)(TRbmContext &context, const QCommandLineParser &parser,
               const QStringList &operands) = nullptr;
};
