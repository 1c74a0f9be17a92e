#!/bin/sh
# Times the main road of the office on generated databases: on the embedded
# SQLite file and on a PostgreSQL server that this script starts on loopback
# and stops again. The databases are generated once (tavelka-generate, a few
# minutes each at the default size) and kept in bench-data/ for the next runs:
# the SQLite file in bench-data/sqlite-<size>/, the server's data folder in
# bench-data/pg/ with one database per size. Remove bench-data/ to generate
# them again.
#
#   scripts/bench.sh [BUILD]       BENCH_SIZE=small for a quick run (2,000 taxpayers)
#                                  BENCH_RUNS=N timed runs of each operation (15)
#                                  BENCH_ONLY=TEXT times only the operations whose name holds TEXT
set -eu
BUILD=${1:-build}
SIZE=${BENCH_SIZE:-default}
RUNS=${BENCH_RUNS:-15}
DATA=${BENCH_DATA:-bench-data}
ONLY=${BENCH_ONLY:-}
export QT_QPA_PLATFORM=offscreen

GENERATE=$(cd "$BUILD" && pwd)/benchmarks/tavelka-generate
BENCH=$(cd "$BUILD" && pwd)/benchmarks/tavelka-bench
mkdir -p "$DATA"
DATA=$(cd "$DATA" && pwd)

# A folder holds a finished database once its generation has ended well.
generated() { [ -f "$1/.generated" ]; }

echo "== SQLite, $SIZE office"
SQLITE="$DATA/sqlite-$SIZE"
if ! generated "$SQLITE"; then
    rm -rf "$SQLITE"
    "$GENERATE" --folder "$SQLITE" --size "$SIZE"
    touch "$SQLITE/.generated"
fi

echo "== PostgreSQL, $SIZE office"
PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
PGDATA="$DATA/pg"
as_pg() {
    if [ "$(id -u)" = "0" ]; then
        su postgres -s /bin/sh -c "$*"
    else
        sh -c "$*"
    fi
}
if [ ! -f "$PGDATA/data/PG_VERSION" ]; then
    rm -rf "$PGDATA"
    mkdir -p "$PGDATA"
    if [ "$(id -u)" = "0" ]; then chown postgres "$PGDATA"; fi
    as_pg "$PGBIN/initdb -D $PGDATA/data -U postgres -A trust -E UTF8 --locale=C.UTF-8" >/dev/null
fi
# The server as an office runs it (its commits wait for the disk), on a free port.
PGPORT=""
for try in 1 2 3 4 5 6 7 8; do
    port=$((20000 + ($$ * 7 + try * 997) % 30000))
    if as_pg "$PGBIN/pg_ctl -D $PGDATA/data -l $PGDATA/log -w -o '-h 127.0.0.1 -p $port -k $PGDATA'" \
        start >/dev/null 2>&1; then
        PGPORT=$port
        break
    fi
done
if [ -z "$PGPORT" ]; then
    echo "Could not start the benchmark's PostgreSQL server:" >&2
    tail -20 "$PGDATA/log" >&2
    exit 1
fi
stop_server() { as_pg "$PGBIN/pg_ctl -D $PGDATA/data -m fast stop" >/dev/null 2>&1 || true; }
trap stop_server EXIT INT TERM

POSTGRES="$DATA/pg-$SIZE"
DATABASE="tavelka_$SIZE"
if ! generated "$POSTGRES"; then
    as_pg "$PGBIN/dropdb -h 127.0.0.1 -p $PGPORT -U postgres --if-exists $DATABASE"
    as_pg "$PGBIN/createdb -h 127.0.0.1 -p $PGPORT -U postgres $DATABASE"
    rm -rf "$POSTGRES"
    "$GENERATE" --folder "$POSTGRES" --server "127.0.0.1:$PGPORT" --database "$DATABASE" --user postgres \
        --size "$SIZE"
    touch "$POSTGRES/.generated"
else
    # The server's port is this run's: the folder's conf.ini is written anew.
    "$GENERATE" --folder "$POSTGRES" --server "127.0.0.1:$PGPORT" --database "$DATABASE" --user postgres \
        --conf-only
fi

echo "== Timing the main road ($RUNS runs of each operation)"
"$BENCH" --folder "$SQLITE" --folder "$POSTGRES" --runs "$RUNS" ${ONLY:+--only "$ONLY"}
