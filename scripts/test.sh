#!/bin/sh
# Runs every test twice: on the embedded SQLite database, then on a throwaway
# PostgreSQL server that this script initialises on loopback, starts and stops.
# The second pass runs as on an office desktop installed in Indonesian
# (LANG=id_ID.UTF-8, which scripts/setup.sh makes), so what the C library and
# the server's client library do under that locale is tested too.
set -eu
BUILD=${1:-build}
JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

echo "== Tests on SQLite"
(cd "$BUILD" && ctest --output-on-failure -j "$JOBS")

echo "== Tests on PostgreSQL, under LANG=id_ID.UTF-8"
PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
PGTMP=$(mktemp -d /tmp/tavelka-pg.XXXXXX)
chmod 755 "$PGTMP"

as_pg() {
    if [ "$(id -u)" = "0" ]; then
        su postgres -s /bin/sh -c "$*"
    else
        sh -c "$*"
    fi
}
if [ "$(id -u)" = "0" ]; then chown postgres "$PGTMP"; fi

cleanup() {
    as_pg "$PGBIN/pg_ctl -D $PGTMP/data -m immediate stop" >/dev/null 2>&1 || true
    rm -rf "$PGTMP"
}
trap cleanup EXIT INT TERM

as_pg "$PGBIN/initdb -D $PGTMP/data -U postgres -A trust -E UTF8 --locale=C.UTF-8" >/dev/null
# A free port: try a few until the server starts on one.
PGPORT=""
for try in 1 2 3 4 5 6 7 8; do
    port=$((20000 + ($$ * 7 + try * 997) % 30000))
    if as_pg "$PGBIN/pg_ctl -D $PGTMP/data -l $PGTMP/log -w -o '-h 127.0.0.1 -p $port -k $PGTMP -F -c fsync=off -c max_connections=300' start" >/dev/null 2>&1; then
        PGPORT=$port
        break
    fi
done
if [ -z "$PGPORT" ]; then
    echo "Could not start the test PostgreSQL server:" >&2
    cat "$PGTMP/log" >&2
    exit 1
fi

export TAVELKA_TEST_PG="127.0.0.1:$PGPORT"
(cd "$BUILD" && env -u LC_ALL -u LANGUAGE -u LC_MESSAGES -u LC_NUMERIC LANG=id_ID.UTF-8 \
    ctest --output-on-failure -j "$JOBS")
echo "== All tests passed on SQLite and PostgreSQL"
