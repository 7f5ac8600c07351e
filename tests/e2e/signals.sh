#!/bin/bash
# Ending the program by a signal, as a session manager or a terminal does:
# SIGTERM in a recorded game, SIGINT and SIGHUP on the title each end it within
# 2 s, by that signal itself (as waitpid tells its parent, not only a status
# of 128 + N), with no core dump; the recording ends with the game's "quit" line.
# Usage: signals.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
enable_core_dumps

# The shell's status is 128 + N whether a signal ended the program or it
# called exit(128 + N): the program runs as the child of a watcher that
# passes the signals on to it and writes to $ended how waitpid saw it end,
# "signal N" or "exit N", then ends the same way itself.
game_program=perl
start_watched_game() {
    ended="$work/ended$trial.txt"
    start_game -MPOSIX -e '
        my ($report, @program) = @ARGV;
        my $child;
        $SIG{$_} = sub { kill $_[0], $child if $child } for qw(TERM INT HUP);
        $child = fork // die "fork: $!";
        exec { $program[0] } @program or POSIX::_exit(127) if $child == 0;
        waitpid $child, 0;
        my $status = $?;
        open my $out, ">", $report or die "$report: $!";
        if (WIFSIGNALED($status)) {
            print $out "signal ", WTERMSIG($status), "\n";
            close $out;
            $SIG{$_} = "DEFAULT" for qw(TERM INT HUP);
            kill WTERMSIG($status), $$;
        }
        print $out "exit ", WEXITSTATUS($status), "\n";
        exit WEXITSTATUS($status);' "$ended" "$game_binary" "$@"
}

# Sends SIGNAL and checks the program ends by it, promptly and without a core.
signal_and_expect_end() {
    local signal=$1 where=$2 number since
    number=$(kill -l "$signal")
    since=$(moment)
    kill -"$signal" "$game_pid"
    wait_for_end "$since" 2 || fail "SIG$signal $where did not end the program within 2 s"
    [ "$exit_code" -eq $((128 + number)) ] \
        || fail "SIG$signal $where: exit status $exit_code, not $((128 + number)) (ended by SIG$signal)"
    [ "$(cat "$ended")" = "signal $number" ] \
        || fail "SIG$signal $where: the program was not ended by the signal itself but by '$(cat "$ended")'"
    expect_no_core "SIG$signal $where"
    [ -z "$(game_errors)" ] || fail "SIG$signal $where: the program complained: $(game_errors)"
    step "SIG$signal $where: ended by it after $end_seconds s, no core"
    stop_display
}

start_display
start_watched_game --record "$work/signalled.txt"
enter_play
signal_and_expect_end TERM "in a game"
last_line=$(tail -n 1 "$work/signalled.txt")
[[ $last_line =~ ^#\ end\ frame\ [0-9]+\ cause\ quit\  ]] ||
    fail "the recording of the signalled game ends with '$last_line', not its quit line"

start_display
start_watched_game
wait_for_title
signal_and_expect_end INT "on the title screen"

start_display
start_watched_game
wait_for_title
signal_and_expect_end HUP "on the title screen"

echo "PASS"
