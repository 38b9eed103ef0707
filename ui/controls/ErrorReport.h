#pragma once

#include <exception>
#include <utility>

// The application's one standard report of an exception that leaves an event handler. The
// application object implements it; handlers themselves catch nothing.
class IErrorReport
{
public:
    virtual void ReportException(const std::exception &error) = 0;

protected:
    ~IErrorReport() = default;
};

// Hands the exception to the running application's report.
void ReportException(const std::exception &error);

// Wraps a handler for connecting it to a signal: Qt must not see an exception leave a slot, so
// whatever the handler throws goes to the standard report and the event loop goes on.
template <class Handler> auto Guarded(Handler handler)
{
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception &error) {
            ReportException(error);
        }
    };
}

// Runs a step that tells whether it was done, for a caller that goes on either way: whatever the
// step throws goes to the standard report and counts as not done.
template <class Step> bool Reported(Step step)
{
    try {
        return step();
    } catch (const std::exception &error) {
        ReportException(error);
        return false;
    }
}
