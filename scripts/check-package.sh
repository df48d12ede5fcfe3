#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it as a user's system would see it:
# its control fields, the validators and lintian on what it installs, the unpacked programs
# (--version without a display, the board drawn offscreen against the demo service), and a clean
# install and removal. Usage: scripts/check-package.sh [BUILD_DIR] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

fail() {
    echo "check-package: $*" >&2
    exit 1
}

version=$(sed -n 's/^project(Zolvek VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -f "$build"/zolvek_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zolvek_"$version"_*.deb)
echo "package: $deb"

# Control fields: name, version, and dependencies on the Qt Quick runtime and the QML modules.
[[ $(dpkg-deb -f "$deb" Package) == zolvek ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
required=(libqt6quick6 libqt6qml6)
while read -r package; do
    [[ -n $package && $package != \#* ]] && required+=("$package")
done < packaging/qml-runtime-packages.txt
for package in "${required[@]}"; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# What it installs, validated with nothing to report but information.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; [[ -n ${service_pid:-} ]] && kill "$service_pid" 2>/dev/null || true' EXIT
dpkg-deb -x "$deb" "$scratch"
report=$(desktop-file-validate "$scratch"/usr/share/applications/*.desktop 2>&1)
[[ -z $report ]] || fail "desktop-file-validate: $report"
report=$(appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml 2>&1) ||
    fail "appstreamcli: $report"
grep -qE '^(W|E):' <<<"$report" && fail "appstreamcli: $report"
lintian --fail-on error "$deb" ||
    fail "lintian reports errors"

# The unpacked programs: --version with no display and nothing else in the environment, then
# the board drawn offscreen against the unpacked demo service.
[[ $(env -i "$scratch/usr/bin/zolvek" --version) == "zolvek $version" ]] || fail "--version"
home="$scratch/home"
mkdir -p "$home"
token=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
# The token goes through the environment, as scripts/run.sh hands it: a command line is readable by every user.
ZOLVEK_DEMO_TOKEN="$token" "$scratch/usr/bin/zolvek-demo-service" --quiet >"$scratch/service.out" &
service_pid=$!
for _ in $(seq 100); do
    grep -q '^http' "$scratch/service.out" && break
    sleep 0.1
done
base_url=$(grep -m1 '^http' "$scratch/service.out") || fail "the demo service gave no address"
timing=$(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" \
    QT_QPA_PLATFORM=offscreen ZOLVEK_API_BASE_URL="$base_url" ZOLVEK_API_TOKEN="$token" \
    ZOLVEK_REPORT_BOARD_TIMING=1 timeout 120 "$scratch/usr/bin/zolvek" 2>/dev/null |
    grep '^board_first_rows_ms=') || fail "the unpacked program drew no board"
[[ $timing =~ rows=([1-9][0-9]*) ]] || fail "no rows on the board: $timing"
echo "unpacked program: $timing"

# Installed and removed by the package manager, leaving nothing behind. apt-get waits for the dpkg lock when another
# package manager holds it instead of failing at once.
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq)
echo "check-package: installing the package (waiting up to 10 minutes for the package manager's lock)"
"${apt_get[@]}" install --no-install-recommends "$(realpath "$deb")" >/dev/null
[[ $(/usr/bin/zolvek --version) == "zolvek $version" ]] || fail "installed --version"
"${apt_get[@]}" remove zolvek >/dev/null
[[ ! -e /usr/bin/zolvek && ! -e /usr/share/applications/app.zolvek.Zolvek.desktop ]] ||
    fail "files left after removal"
echo "check-package: all checks passed"
