# shellcheck shell=bash
# Sourced by the setup scripts: installs the Debian packages of a list that are not installed yet.
#   install_missing NAME PACKAGE...
# NAME prefixes the messages. When another installation holds the package manager's lock, it
# waits for it (POLOZKAR_APT_WAIT seconds, default 600) instead of failing at once.

apt_wait="${POLOZKAR_APT_WAIT:-600}"

as_root() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout) but not for the lists' lock that
# "update" takes: that one is retried while its message says the lock is held.
apt_update() {
  local name="$1" log deadline=$((SECONDS + apt_wait))
  log="$(mktemp)"
  until as_root apt-get -q update >"$log" 2>&1; do
    if ! grep -q 'Could not get lock\|Unable to lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log"; rm -f "$log"; return 1
    fi
    echo "$name: waiting for another package installation to finish"
    sleep 10
  done
  rm -f "$log"
}

install_missing() {
  local name="$1" p missing=()
  shift
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "$name: installing ${missing[*]}"
  apt_update "$name"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends \
    -o DPkg::Lock::Timeout="$apt_wait" install "${missing[@]}" >/dev/null
}

# The Czech locale: the tests of regional number forms, and Wine's code page 1250 (Wine takes
# its ANSI code page from LC_ALL; without the generated locale it silently uses 1252).
generate_czech_locale() {
  local name="$1"
  locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$' && return 0
  echo "$name: generating the cs_CZ.UTF-8 locale"
  as_root sed -i 's/^# *\(cs_CZ.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
}
