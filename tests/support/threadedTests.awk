# A test that starts threads must belong to a suite whose name ends in
# "Threads": only those run under ThreadSanitizer. Reads test sources, names
# every thread started elsewhere and fails if there is one.
#   awk -f threadedTests.awk FILE...

FNR == 1 { suite = "" }

{
    line = $0
    sub(/\/\/.*/, "", line)
    if (line ~ /^[ \t]*\*/)
        next
}

line ~ /^[ \t]*(TYPED_)?TEST(_F|_P)?[ \t]*\(/ {
    suite = line
    sub(/^[^(]*\([ \t]*/, "", suite)
    sub(/[^A-Za-z0-9_].*/, "", suite)
}

line ~ /std::j?thread([^A-Za-z0-9_:]|$)|std::async|pthread_create|juce::Thread([^A-Za-z0-9_:]|$)|juce::ThreadPool|Thread::launch|startThread/ {
    if (suite !~ /Threads$/) {
        where = suite == "" ? "outside any test" : "in suite " suite
        printf "%s:%d: starts a thread %s; a threaded test belongs to a suite named ...Threads\n", FILENAME, FNR, where
        bad = 1
    }
}

END { exit bad }
