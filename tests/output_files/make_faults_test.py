#!/usr/bin/env python3
"""`tavimo-cli make` under bad input and faults, as one table: every case runs the command, then
checks its exit status and its one line on standard error, that no file and no temporary file is
left behind, and that whatever stood at the -o name stands there unchanged when it had to stay.
Cases that need root (a device node, a mount) skip with the reason when the tests do not run as
root; the signal cases need strace, which slows the write down long enough to interrupt it.

usage: make_faults_test.py TAVIMO_CLI [unittest options]
"""
import os
import re
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CLI = None
AS_ROOT = os.geteuid() == 0
TEMPORARY = re.compile(r"^\.tavimo-[A-Za-z0-9]{6}\.part$")
QUICK = ["--op", "add", "--seed", "1"]
HINT = "(tavimo-cli make --help lists the options)"
JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff]")


def make(*options, cwd=None, env=None, stdout=subprocess.PIPE, timeout=120):
    environment = dict(os.environ, **(env or {}))
    return subprocess.run([CLI, "make", *options], stdout=stdout, stderr=subprocess.PIPE,
                          cwd=cwd, env=environment, timeout=timeout)


def snapshot(path):
    """What stands at a name, as far as make must not change it: its kind, its permission bits,
    its device number, its contents or its link's target."""
    try:
        status = os.lstat(path)
    except FileNotFoundError:
        return None
    kind = stat.S_IFMT(status.st_mode)
    seen = [kind, stat.S_IMODE(status.st_mode), status.st_rdev]
    if stat.S_ISLNK(status.st_mode):
        seen.append(os.readlink(path))
    elif stat.S_ISREG(status.st_mode):
        seen.append(Path(path).read_bytes())
    elif stat.S_ISDIR(status.st_mode):
        seen.append(sorted(os.listdir(path)))
    return seen


def temporaries(folder):
    return [name for name in os.listdir(folder) if TEMPORARY.match(name)]


def is_pdf(path):
    return Path(path).read_bytes().startswith(b"%PDF-") and \
        Path(path).read_bytes().rstrip().endswith(b"%%EOF")


class Case:
    """One row: the options (with {dir} for the case's folder), how to prepare the folder, the
    status and the words of the message, and the name whose contents must stay."""

    def __init__(self, name, options, status, says, prepare=None, stays=None, needs_root=False,
                 written=None, env=None):
        self.name, self.options, self.status, self.says = name, options, status, says
        self.prepare, self.stays, self.needs_root = prepare, stays, needs_root
        self.written, self.env = written, env


def fifo(folder):
    os.mkfifo(folder / "pipe.pdf")


def unix_socket(folder):
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(str(folder / "sock.pdf"))
    sock.close()


def link_to_a_file(folder):
    (folder / "target.pdf").write_bytes(b"the teacher's own file")
    os.symlink("target.pdf", folder / "link.pdf")


def dangling_link(folder):
    os.symlink("nowhere.pdf", folder / "link.pdf")


def a_folder(folder):
    (folder / "sheets").mkdir()
    (folder / "sheets" / "kept.txt").write_text("kept")


def a_private_file(folder):
    (folder / "mine.pdf").write_bytes(b"old")
    os.chmod(folder / "mine.pdf", 0o600)
    if AS_ROOT:
        # A colleague's file that root replaces stays the colleague's.
        os.chown(folder / "mine.pdf", 65534, 65534)


def a_file_as_folder(folder):
    (folder / "plain").write_text("a file")


def dev_copies(folder):
    """As root, make could replace the machine's own /dev/null if it went wrong, as it once did:
    root gets copies in the case's folder, the same device numbers and the same link."""
    (folder / "dev").mkdir()
    if AS_ROOT:
        for name, minor in (("null", 3), ("full", 7)):
            os.mknod(folder / "dev" / name, 0o666 | stat.S_IFCHR, os.makedev(1, minor))
        os.symlink("/proc/self/fd/1", folder / "dev" / "stdout")


def dev(folder):
    return str(folder / "dev") if AS_ROOT else "/dev"


def names_file(text):
    def prepare(folder):
        (folder / "names.txt").write_bytes(text)
    return prepare


def bind_mounted_file(folder):
    (folder / "source").write_text("mounted")
    (folder / "mounted.pdf").write_text("mount point")
    subprocess.run(["mount", "--bind", str(folder / "source"), str(folder / "mounted.pdf")],
                   check=True)


LONG_NAME = "あ" * 80 + "x.pdf"  # 245 bytes: legal, and longer than a temporary beside it
ESCAPE = "\x1b[2J"

CASES = [
    # --names: no crash, no unbounded read
    Case("robustness: --names naming a folder", ["--names", "{dir}", "-o", "{dir}/set.pdf"], 2,
         ["is a folder, not a list of names"]),
    Case("robustness: --names /dev/zero is read no further than 1 MiB",
         ["--names", "/dev/zero", "-o", "{dir}/set.pdf"], 2, ["larger than 1 MiB"]),
    Case("robustness: --names whose read fails", ["--names", "/proc/self/mem", "-o",
                                                  "{dir}/set.pdf"], 2,
         ["could not be read to its end: the device failed"]),
    Case("robustness: --names missing", ["--names", "{dir}/none.txt", "-o", "{dir}/set.pdf"], 2,
         ["'{dir}/none.txt' cannot be read: no such file"]),
    Case("robustness: a name with an escape sequence", ["--names", "{dir}/names.txt", "-o",
                                                        "{dir}/set.pdf"], 2,
         ["line 3: a name holds a control character"],
         prepare=names_file("青木\n石井\n上田\x1b[31m\n".encode())),
    Case("robustness: a name that turns the line around", ["--names", "{dir}/names.txt", "-o",
                                                           "{dir}/set.pdf"], 2,
         ["line 1: a name holds a control character"],
         prepare=names_file("abc\u202edef\n".encode())),
    Case("robustness: a name of 51 characters", ["--names", "{dir}/names.txt", "-o",
                                                 "{dir}/set.pdf"], 2,
         ["line 2: a name of more than 50 characters"],
         prepare=names_file(("青木\n" + "𠮷" * 51 + "\n").encode())),
    # -o: only a regular file is replaced
    Case("robustness: -o naming a FIFO", ["-o", "{dir}/pipe.pdf"], 2,
         ["'{dir}/pipe.pdf' is a FIFO (named pipe); make replaces only a file"], prepare=fifo,
         stays="pipe.pdf"),
    Case("robustness: -o naming a socket", ["-o", "{dir}/sock.pdf"], 2,
         ["is a socket; make replaces only a file"], prepare=unix_socket, stays="sock.pdf"),
    Case("robustness: -o naming a folder", ["-o", "{dir}/sheets"], 2,
         ["'{dir}/sheets' is a folder: give the name of the file"], prepare=a_folder,
         stays="sheets"),
    Case("robustness: -o ending in a slash", ["-o", "{dir}/new/"], 2,
         ["'{dir}/new/' is a folder"]),
    Case("robustness: -o naming a link to a file", ["-o", "{dir}/link.pdf"], 2,
         ["'{dir}/link.pdf' is a symbolic link; make neither follows nor replaces a link"],
         prepare=link_to_a_file, stays="target.pdf"),
    Case("robustness: -o naming a link to nothing", ["-o", "{dir}/link.pdf"], 2,
         ["is a symbolic link"], prepare=dangling_link, stays="link.pdf"),
    Case("robustness: -o /dev/stdout is a link", ["--json", "-o", "{dev}/stdout"], 2,
         ["'{dev}/stdout' is a symbolic link", "--json without -o writes to standard output"],
         prepare=dev_copies, stays="dev"),
    Case("robustness: -o /dev/null is a device", ["-o", "{dev}/null"], 2,
         ["'{dev}/null' is a device; make replaces only a file"], prepare=dev_copies,
         stays="dev"),
    Case("robustness: -o /dev/full is a device", ["-o", "{dev}/full"], 2,
         ["'{dev}/full' is a device"], prepare=dev_copies, stays="dev"),
    Case("nominal: -o replacing a private file keeps it private", ["-o", "{dir}/mine.pdf"], 0,
         [], prepare=a_private_file, written=("mine.pdf", 0o600)),
    Case("nominal: a name as long as the file system allows", ["-o", "{dir}/" + LONG_NAME], 0,
         [], written=(LONG_NAME, None)),
    # writes that fail say why in words
    Case("robustness: a folder that does not exist", ["-o", "{dir}/missing/set.pdf"], 1,
         ["cannot write '{dir}/missing/set.pdf': the folder does not exist"]),
    Case("robustness: a system folder that takes no files", ["-o", "/proc/set.pdf"], 1,
         ["cannot write '/proc/set.pdf': the folder takes no files"]),
    Case("robustness: a file where a folder should be", ["-o", "{dir}/plain/set.pdf"], 1,
         ["cannot write '{dir}/plain/set.pdf': a part of the path is a file, not a folder"],
         prepare=a_file_as_folder, stays="plain"),
    Case("robustness: a name the system holds (a mount point), as root",
         ["-o", "{dir}/mounted.pdf"], 1, ["the name is in use by the system"],
         prepare=bind_mounted_file, stays="mounted.pdf", needs_root=True),
    Case("robustness: a path with an escape sequence is shown escaped",
         ["-o", "{dir}/" + ESCAPE + "/set.pdf"], 1, ["'{dir}/\\x1b[2J/set.pdf'"]),
    # what the user types
    Case("robustness: a title of 40,000 characters", ["--title", "あ" * 40000, "--sheets",
                                                     "1000", "-o", "{dir}/set.pdf"], 2,
         ["--title has 40000 characters; a title has at most 30"]),
    Case("robustness: a title with an escape sequence", ["--title", "たし算" + ESCAPE, "-o",
                                                        "{dir}/set.pdf"], 2,
         ["--title holds the control character U+001B"]),
    Case("robustness: a code with an escape sequence", ["--code", "AB" + ESCAPE, "-o",
                                                       "{dir}/set.pdf"], 2,
         ["--code 'AB\\x1b[2J': no code has the character"]),
    Case("robustness: a code of 300 characters is cut", ["--code", "A" * 300, "-o",
                                                        "{dir}/set.pdf"], 2,
         ["'" + "A" * 200 + "…'"]),
    # which rule leaves no problem
    Case("robustness: only trivial problems", ["--op", "mul", "--min", "0", "--max", "1", "-o",
                                               "{dir}/set.pdf"], 3,
         ["trivial", "--allow-trivial"]),
    Case("robustness: a four-digit divisor in columns", ["--kind", "column", "--op", "div",
                                                         "--min", "1000", "--max", "1100",
                                                         "-o", "{dir}/set.pdf"], 3,
         ["at most three digits"]),
    Case("robustness: the carry rule", ["--op", "add", "--carry", "none", "--min", "5",
                                        "--max", "9", "-o", "{dir}/set.pdf"], 3,
         ["change --carry"]),
    Case("robustness: one different problem is said so", ["--op", "mul", "--min", "2", "--max",
                                                          "2", "-o", "{dir}/set.pdf"], 3,
         ["the settings allow 1 different problem,"]),
    # one language, whatever the locale says
    Case("robustness: English with the system's reason in English under a Japanese locale",
         ["-o", "{dir}/missing/set.pdf"], 1, ["the folder does not exist"],
         env={"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8", "LANGUAGE": "ja"}),
]


class MakeFaultsTest(unittest.TestCase):
    def run_case(self, case, folder):
        if case.prepare:
            case.prepare(folder)
        before = snapshot(folder / case.stays) if case.stays else None
        listing = sorted(os.listdir(folder))
        def placed(text):
            return text.replace("{dir}", str(folder)).replace("{dev}", dev(folder))
        done = make(*[placed(o) for o in case.options], env=case.env)
        err = done.stderr.decode("utf-8", "replace")
        self.assertEqual(done.returncode, case.status, err)
        for words in case.says:
            self.assertIn(placed(words), err)
        self.assertNotIn("\x1b", err)
        self.assertEqual(temporaries(folder), [])
        if case.status != 0:
            # One line that says it all (a bad option adds where the options are listed), and
            # no file of the set anywhere.
            lines = err.splitlines()
            self.assertTrue(lines[0].startswith("tavimo-cli make: "), err)
            self.assertIn(lines[1:], ([], [HINT]), err)
            # In English throughout: no Japanese reason inside an English sentence.
            self.assertIsNone(JAPANESE.search(err), err)
            self.assertEqual(sorted(os.listdir(folder)), listing)
            self.assertEqual(done.stdout, b"")
        else:
            self.assertEqual(err, "")
        if case.stays:
            self.assertEqual(snapshot(folder / case.stays), before)
        if case.written:
            name, mode = case.written
            self.assertTrue(is_pdf(folder / name))
            if mode is not None:
                status = os.stat(folder / name)
                self.assertEqual(stat.S_IMODE(status.st_mode), mode)
                self.assertEqual(status.st_uid, 65534 if AS_ROOT else os.geteuid())

    def test_the_table(self):
        for case in CASES:
            with self.subTest(case.name):
                if case.needs_root and not AS_ROOT:
                    self.skipTest("needs root: " + case.name)
                with tempfile.TemporaryDirectory() as name:
                    folder = Path(name)
                    try:
                        self.run_case(case, folder)
                    finally:
                        subprocess.run(["umount", str(folder / "mounted.pdf")],
                                       capture_output=True) if case.needs_root else None

    def test_devices_keep_their_nodes(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            dev_copies(folder)
            for device in ("null", "full"):
                path = Path(dev(folder), device)
                before = os.lstat(path)
                make("-o", str(path))
                after = os.lstat(path)
                self.assertTrue(stat.S_ISCHR(after.st_mode), path)
                self.assertEqual(after.st_rdev, before.st_rdev, path)
            self.assertEqual(temporaries(dev(folder)), [])

    def test_json_without_o_goes_to_standard_output(self):
        done = make("--json", *QUICK)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(done.stdout.startswith(b'{"sheets":'))
        self.assertEqual(done.stderr, b"")

    def test_standard_output_that_cannot_be_written_ends_with_status_one(self):
        with tempfile.TemporaryDirectory() as name:
            with open("/dev/full", "wb") as full:
                done = make(*QUICK, "-o", f"{name}/set.pdf", stdout=full)
            self.assertEqual(done.returncode, 1)
            self.assertIn(b"standard output cannot be written", done.stderr)
            # The file itself was made whole; only its line was lost.
            self.assertTrue(is_pdf(Path(name, "set.pdf")))
            done = subprocess.run([CLI, "make", "--json", *QUICK], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, timeout=60,
                                  preexec_fn=lambda: os.close(1))
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIn(b"standard output cannot be written", done.stderr)

    def test_stale_temporaries_of_our_own_go_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            hour_ago = time.time() - 3600
            stale = folder / ".tavimo-Ab3dE9.part"
            stale.write_bytes(b"%PDF- cut short")
            # Not ours: another name, a newer file (a run still writing), a link, a folder.
            others = {".tavimo-Ab3dE.part": "file", ".tavimo-Ab3dE9.partial": "file",
                      "tavimo-Ab3dE9.part": "file", ".tavimo-Zz9zz9.part": "new",
                      ".tavimo-Ln1kxx.part": "link", ".tavimo-Fo1der.part": "folder"}
            for other, kind in others.items():
                if kind == "link":
                    os.symlink(stale, folder / other)
                elif kind == "folder":
                    (folder / other).mkdir()
                else:
                    (folder / other).write_bytes(b"keep")
            for path in [stale] + [folder / o for o, k in others.items() if k != "new"]:
                os.utime(path, (hour_ago, hour_ago), follow_symlinks=False)
            future = time.time() + 3600
            os.utime(folder / ".tavimo-Zz9zz9.part", (future, future))
            if AS_ROOT:
                theirs = folder / ".tavimo-Th31rs.part"
                theirs.write_bytes(b"another user's")
                os.chown(theirs, 65534, 65534)
                os.utime(theirs, (hour_ago, hour_ago))
            done = make(*QUICK, "-o", str(folder / "set.pdf"))
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertFalse(stale.exists())
            for other in others:
                self.assertTrue(os.path.lexists(folder / other), other)
            if AS_ROOT:
                self.assertTrue(theirs.exists())

    def signalled_while_writing(self, folder, signal_number):
        """Runs make into folder, its sync slowed down by strace, and sends it the signal while
        its temporary file is there; returns its exit status. Skips where strace cannot help."""
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed (scripts/setup-debian installs it)")
        tracer = subprocess.Popen(
            ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync",
             "-e", "inject=fsync:delay_enter=3000000", CLI, "make", *QUICK,
             "-o", str(folder / "set.pdf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 60
        while not temporaries(folder) and time.time() < deadline and tracer.poll() is None:
            time.sleep(0.02)
        if not temporaries(folder):
            tracer.kill()
            tracer.wait(timeout=60)
            self.skipTest("strace could not slow the write down here")
        children = Path(f"/proc/{tracer.pid}/task/{tracer.pid}/children").read_text().split()
        os.kill(int(children[0]), signal_number)
        return tracer.wait(timeout=60)

    def test_an_interrupted_write_leaves_no_temporary(self):
        for signal_number, status in ((signal.SIGINT, 130), (signal.SIGTERM, 143),
                                      (signal.SIGHUP, 129)):
            with self.subTest(signal_number.name), tempfile.TemporaryDirectory() as name:
                folder = Path(name)
                self.assertEqual(self.signalled_while_writing(folder, signal_number), status)
                self.assertEqual(os.listdir(folder), [])

    def test_a_killed_write_leaves_a_temporary_that_the_next_run_removes(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            self.signalled_while_writing(folder, signal.SIGKILL)
            self.assertEqual(len(temporaries(folder)), 1)
            self.assertFalse((folder / "set.pdf").exists())
            # Only what is older than the run goes: a moment later, it is.
            time.sleep(0.05)
            done = make(*QUICK, "-o", str(folder / "other.pdf"))
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(sorted(os.listdir(folder)), ["other.pdf"])


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
