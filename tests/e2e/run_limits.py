"""The limits every e2e entry puts on its run: the hard timeout and a polite kill become
exceptions, so that every finally block (and with it every stop of a child) runs, and the
waits end a little before the timeout, so that a failure says what it waited for."""

import signal

from x11_client import set_run_deadline


def limit_run(timeout, what):
    """Gives the run `timeout` seconds; `what` names it in the timeout's message."""
    def give_up(number, _frame):
        if number == signal.SIGALRM:
            raise TimeoutError(f"{what} did not finish in {timeout} s")
        raise KeyboardInterrupt(f"stopped by {signal.Signals(number).name}")
    for number in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT):
        signal.signal(number, give_up)
    signal.alarm(timeout)
    set_run_deadline(max(timeout - 10, timeout * 0.8))
