# Sourced by scripts/test and scripts/test-sanitizers: each stage runs its
# tests through run_stage, which fails the script when the stage ran no test
# and keeps one line saying what ran; the script ends with those lines.
# With CORVETH_STAGE_LOG set (as .ci/run does), the lines are added to that
# file too, so that the caller can see which stages ran.

stage_lines=()
stage_started=$SECONDS

# Prints the stage lines kept so far; scripts call it on exit, failed or not.
print_stage_summary() {
    local line
    [ ${#stage_lines[@]} -gt 0 ] || return 0
    echo "== summary"
    for line in "${stage_lines[@]}"; do
        echo "$line"
    done
}

# run_stage NAME FOLDER [ctest arguments...]
# Runs CTest in FOLDER (at most JOBS tests at once) and keeps the line
# "NAME (FOLDER/): N tests run, N passed in S s"; a stage in which no test ran
# fails, whatever CTest's exit code says.
run_stage() {
    local name=$1 folder=$2 output status=0 run passed failed
    shift 2
    output=$(mktemp)
    (cd "$folder" && ctest --output-on-failure --no-tests=error --parallel "$jobs" "$@") 2>&1 | tee "$output" || status=$?
    record_stage "$name" "$folder" "$output" "$status"
}

# record_stage NAME FOLDER OUTPUT STATUS: reads CTest's closing line
# ("100% tests passed, 0 tests failed out of 42") from OUTPUT, adding to
# what NAME has run so far.
record_stage() {
    local name=$1 folder=$2 output=$3 status=$4 counts run=0 failed=0
    counts=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' "$output" | tail -1)
    rm -f "$output"
    if [ -n "$counts" ]; then
        read -r failed run <<< "$counts"
    fi
    local key=${name//[^A-Za-z0-9]/_}
    local total_run=$(( ${stage_run[$key]:-0} + run ))
    local total_passed=$(( ${stage_passed[$key]:-0} + run - failed ))
    stage_run[$key]=$total_run
    stage_passed[$key]=$total_passed
    local line="$name ($folder/): $total_run tests run, $total_passed passed in $((SECONDS - stage_started)) s"
    # One line a stage: a stage run in several steps keeps its last.
    local k
    for k in "${!stage_lines[@]}"; do
        [[ "${stage_lines[$k]}" == "$name ("* ]] && unset 'stage_lines[k]'
    done
    stage_lines=("${stage_lines[@]}" "$line")
    if [ "$run" -eq 0 ]; then
        echo "$name: ran no test in $folder/" >&2
        return 1
    fi
    [ "$status" -eq 0 ] && [ "$failed" -eq 0 ] || return 1
}

# Starts the clock of the next stage.
begin_stage() {
    stage_started=$SECONDS
}

# Adds the kept lines to CORVETH_STAGE_LOG, when set.
log_stages() {
    local line
    [ -n "${CORVETH_STAGE_LOG:-}" ] || return 0
    for line in "${stage_lines[@]}"; do
        echo "$line" >> "$CORVETH_STAGE_LOG"
    done
}

declare -A stage_run=() stage_passed=()
trap 'status=$?; print_stage_summary; log_stages; exit $status' EXIT
